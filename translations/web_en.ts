<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Blog url</source>
        <translation>Blog address</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Go to the PayPal site</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Tell us about your order paid by bank transfer by clicking the button below; you will also see our bank account details</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Important: please give the order reference with the bank transfer: %1</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Open the address in your browser</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>Billing address is the same</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>Billing address is different</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>You will be redirected to the PayPal site to pay for your order %1 when you click the button below</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>This kind of payment is unavailable
(this host does not support PHP)</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Your browser does not support the shop&apos;s features.
Please use another, recent browser.</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Go to my cart</translation>
    </message>
    <message>
        <source>My card (%) article(s)</source>
        <translation>My cart (%) item(s)</translation>
    </message>
    <message>
        <source>Add to card</source>
        <translation>Add to cart</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Your cart is empty.</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Remove from cart</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>You can&apos;t use the shopping cart:
your browser doesn&apos;t accept cookies.</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Order notification</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Order form</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Your cart</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Please print this order form and send it to us with your check.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Please make your bank transfer quoting the order number below.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Other payment</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>PayPal cart</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Process the order</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>I accept the terms of sale</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Promotional code</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>State</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>City</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>You must accept the terms of sale to place your order</translation>
    </message>
    <message>
        <source>label_market_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>label_market_wire</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>label_market_custom</source>
        <translation>Other payment</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Show comment</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Enlarge view</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Reduce view</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Stop slide show</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Start slide show</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Error: cannot connect to the server</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Your message has been sent</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Error: the server does not run PHP</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Click here to open the link in a new window</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Open image in your browser</translation>
    </message>
    <message>
        <source>Error:Server refused the message</source>
        <translation>The server refused the message</translation>
    </message>
    <message>
        <source>Error:Server refused the address</source>
        <translation>The server refused the message: the form&apos;s e-mail address is not valid</translation>
    </message>
    <message>
        <source>Error:Server refused the field %1</source>
        <translation>The server refused the message: check the field %1</translation>
    </message>
    <message>
        <source>Error:Mail not sent</source>
        <translation>The server could not send the message</translation>
    </message>
    <message>
        <source>Error:Server refused the order (%1)</source>
        <translation>The server refused the order (%1)</translation>
    </message>
    <message>
        <source>Error:Order notification not sent</source>
        <translation>The server could not send the order notification</translation>
    </message>
    <message>
        <source>Error:Too many orders</source>
        <translation>The server refused the order: too many orders from your address, try again later</translation>
    </message>
    <message>
        <source>Error:Too many orders for the site</source>
        <translation>The shop takes no more orders for the moment, try again later</translation>
    </message>
    <message>
        <source>Error:Order number already used</source>
        <translation>The server refused the order: its number was already used, order again</translation>
    </message>
    <message>
        <source>Error:Cart too large</source>
        <translation>The cart holds too many lines: order at most %1 at once</translation>
    </message>
    <message>
        <source>Error:Server refused the order: field %1 too long</source>
        <translation>The server refused the order: the field %1 is too long</translation>
    </message>
    <message>
        <source>Error:Server refused the order: too long</source>
        <translation>The server refused the order: it is too long</translation>
    </message>
    <message>
        <source>Error:Server refused the field %1: too long</source>
        <translation>The server refused the message: the field %1 is too long</translation>
    </message>
    <message>
        <source>Error:Server refused the message: too long</source>
        <translation>The server refused the message: it is too long</translation>
    </message>
    <message>
        <source>Error:Too many messages</source>
        <translation>Too many messages from your address, try again later</translation>
    </message>
    <message>
        <source>Error:Too many messages on the site</source>
        <translation>The site has received too many messages just now, try again later</translation>
    </message>
    <message>
        <source>Blog older comments</source>
        <translation>Older comments</translation>
    </message>
    <message>
        <source>Error:Needs the published site</source>
        <translation>Sending works on the published site only, not in the preview</translation>
    </message>
    <message>
        <source>Error:Blog full</source>
        <translation>This blog takes no more comments for the moment, try again later</translation>
    </message>
    <message>
        <source>Error:Blog refused the comment</source>
        <translation>The blog refused the comment</translation>
    </message>
    <message>
        <source>Error:Order copy not sent</source>
        <translation>Your order was received, but no copy of it was e-mailed to you: note its number or print its page</translation>
    </message>
</context>
</TS>
