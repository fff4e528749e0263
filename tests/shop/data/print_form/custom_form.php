<?php
$settings = array(
    'seller_address' => '1 rue de l\'Été
<Paris> \\ ?>',
    'bank_account_informations' => 'IBAN FR76',
    'email_paypal_account' => '',
    'email_market_notification' => 'orders@shop.test',
    'currency_code' => 'EUR',
    'currency_symbol' => '€',
    'list_type_payment' => array('check'),
    'send_copy_email_to_buyer' => true,
    'default_lang' => 'en',
    'countries' => array('CA', 'FR', 'US'),
    'shipping_type' => 0,
    'shipping_intervals' => array(),
    'extra_shipping' => array(),
    'tva_type' => 0,
    'tva' => array(),
    'promo_codes' => array(),
);
$paypal = '';
$shop = 'orders@shop.test';
?>
<p>café $$vrenk_market_email $$Kx_Paypal_Email</p>
<div><?php echo($ID_ORDER);?>|<?php echo($TYPE_PAYMENT);?>|$$MARKET_CUSTOM_BUTTON_CODE|$$VRENK_MARKET_EMAIL</div>
<p>end</p>
