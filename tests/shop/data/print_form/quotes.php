<?php
$settings = array(
    'seller_address' => '1 rue de l\'Été
<Paris> \\ ?>',
    'bank_account_informations' => 'IBAN FR76',
    'email_paypal_account' => 'o\'neil\\@shop.test',
    'email_market_notification' => 'x\'; echo 1; \'',
    'currency_code' => 'EUR',
    'currency_symbol' => '€',
    'list_type_payment' => array('wire', 'custom'),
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
$paypal = 'o\'neil\\@shop.test';
$shop = 'x\'; echo 1; \'';
?>
<p>café $$vrenk_market_email $$Kx_Paypal_Email</p>
<h1><?php echo($MAIN_TITLE);?></h1><p><?php echo($PREFIXE_ORDER);?> <?php echo($ID_ORDER);?></p><h2><?php echo($CARD_TITLE);?></h2><?php echo($card_html);?>
<p><?php echo($LABEL_TYPE_PAYMENT);?> <?php echo($TYPE_PAYMENT);?></p><p><?php echo($MESSAGE_CHECK);?></p><p><?php echo($MESSAGE_WIRE);?></p>
<?php echo($seller_address);?> <?php echo($bank_account_informations);?>
<div><?php echo 'pay ' . $kx_market_total_price; ?></div>
<?php echo($MARKET_BUYER_INFO_SHIPPING);?> <?php echo($MARKET_BUYER_INFO_BILLING);?> <a><?php echo($LABEL_PRINT);?></a>
<p>$$KX_PAYPAL_EMAIL $$VRENK_MARKET_EMAIL $$main_title déjà</p>

<p>end</p>
