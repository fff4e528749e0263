<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Ouvrir le lien de l&apos;image</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Vider le panier</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Vous pouvez vider votre panier</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Vous avez été redirigé vers la page de paiement</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Informations sur le vendeur</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Coordonnées bancaires</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Notification de commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Bon de commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Commande n°</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Votre panier</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Mode de paiement :</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Veuillez imprimer ce bon de commande et nous l&apos;envoyer avec votre chèque.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Veuillez effectuer votre virement en indiquant le numéro de commande ci-dessous.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Autre paiement</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>Panier PayPal</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Valider la commande</translation>
    </message>
    <message>
        <source>Your preview content is blocked by a Flash security, click here to unblock</source>
        <translation>Le contenu de votre aperçu est bloqué par une sécurité Flash, cliquez ici pour le débloquer</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>J&apos;accepte les conditions de vente</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Code promotionnel</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>État ou région</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Informations de livraison</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Informations de facturation</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Saisissez ci-dessous les informations de livraison</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Saisissez ci-dessous les informations de facturation</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>L&apos;adresse de facturation est identique</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>L&apos;adresse de facturation est différente</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>L&apos;e-mail doit être renseigné pour que le formulaire fonctionne</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Aucun commentaire dans ce blog !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Résultats dans les pages</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Résultats dans les photos</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Résultats dans les articles</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Aller sur le site PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>En cliquant sur le bouton ci-dessous, vous serez redirigé vers le site PayPal pour régler votre commande %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Imprimer votre commande par chèque</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Imprimez votre commande %1 et envoyez-la-nous avec votre chèque</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Informez-nous de votre commande par virement</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Informez-nous de votre commande par virement en cliquant sur le bouton ci-dessous ; vous verrez aussi nos coordonnées bancaires</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Important : veuillez indiquer lors du virement la référence de commande : %1</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Voir mon panier</translation>
    </message>
    <message>
        <source>My card (%) article(s)</source>
        <translation>Mon panier (%) article(s)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Add to card</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continuer mes achats</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Ce mode de paiement n&apos;est pas disponible
(PHP n&apos;est pas pris en charge par cet hébergeur)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Plus d&apos;informations sur le produit</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Passer la commande</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Veuillez choisir le pays de livraison de votre commande</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Conditions de vente</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Choisissez un mode de paiement</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Vous devez accepter les conditions de vente pour passer commande</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Lire les conditions</translation>
    </message>
    <message>
        <source>label_market_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_check</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>label_market_wire</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>label_market_custom</source>
        <translation>Autre paiement</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Aucun article dans le panier !</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Retirer l&apos;article du panier</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Frais de port</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>TTC</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>Taxe supplémentaire</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Vous pouvez insérer des caractères spéciaux par un clic droit</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Insérer un caractère</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Page en construction</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Correction de TVA</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Votre navigateur ne prend pas en charge les fonctions de la boutique
Veuillez utiliser un autre navigateur récent</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Vous ne pouvez pas utiliser le panier
Votre navigateur n&apos;accepte pas les cookies !</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Votre session est pleine, vous ne pouvez plus ajouter d&apos;articles</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Afficher le commentaire</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Arrêter le diaporama</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Lancer le diaporama</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Erreur : connexion au serveur impossible</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Votre message a été envoyé</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Erreur : le serveur n&apos;exécute pas PHP</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Ouvrir l&apos;image dans votre navigateur</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Ouvrir l&apos;adresse dans votre navigateur</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Cliquez ici pour ouvrir le lien dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Pertinence</source>
        <translation>Pertinence</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Auteur du blog</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Adresse du blog</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Message publié</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Opération impossible en mode aperçu</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>Vous devez configurer les paramètres SQL</translation>
    </message>
    <message>
        <source>Error:Server refused the message</source>
        <translation>Le serveur a refusé le message</translation>
    </message>
    <message>
        <source>Error:Server refused the address</source>
        <translation>Le serveur a refusé le message : l&apos;adresse e-mail du formulaire n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Error:Server refused the field %1</source>
        <translation>Le serveur a refusé le message : vérifiez le champ %1</translation>
    </message>
    <message>
        <source>Error:Mail not sent</source>
        <translation>Le serveur n&apos;a pas pu envoyer le message</translation>
    </message>
    <message>
        <source>Error:Server refused the order (%1)</source>
        <translation>Le serveur a refusé la commande (%1)</translation>
    </message>
    <message>
        <source>Error:Order notification not sent</source>
        <translation>Le serveur n&apos;a pas pu envoyer la notification de commande</translation>
    </message>
    <message>
        <source>Error:Too many orders</source>
        <translation>Le serveur a refusé la commande : trop de commandes depuis votre adresse, réessayez plus tard</translation>
    </message>
    <message>
        <source>Error:Too many orders for the site</source>
        <translation>La boutique ne prend plus de commandes pour le moment, réessayez plus tard</translation>
    </message>
    <message>
        <source>Error:Order number already used</source>
        <translation>Le serveur a refusé la commande : son numéro a déjà servi, commandez à nouveau</translation>
    </message>
    <message>
        <source>Error:Cart too large</source>
        <translation>Le panier contient trop de lignes : commandez-en au plus %1 à la fois</translation>
    </message>
    <message>
        <source>Error:Server refused the order: field %1 too long</source>
        <translation>Le serveur a refusé la commande : le champ %1 est trop long</translation>
    </message>
    <message>
        <source>Error:Server refused the order: too long</source>
        <translation>Le serveur a refusé la commande : elle est trop longue</translation>
    </message>
    <message>
        <source>Error:Server refused the field %1: too long</source>
        <translation>Le serveur a refusé le message : le champ %1 est trop long</translation>
    </message>
    <message>
        <source>Error:Server refused the message: too long</source>
        <translation>Le serveur a refusé le message : il est trop long</translation>
    </message>
    <message>
        <source>Error:Too many messages</source>
        <translation>Trop de messages depuis votre adresse, réessayez plus tard</translation>
    </message>
    <message>
        <source>Error:Too many messages on the site</source>
        <translation>Le site a reçu trop de messages à l&apos;instant, réessayez plus tard</translation>
    </message>
    <message>
        <source>Blog older comments</source>
        <translation>Commentaires plus anciens</translation>
    </message>
    <message>
        <source>Error:Needs the published site</source>
        <translation>L&apos;envoi ne fonctionne que sur le site publié, pas dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Error:Blog full</source>
        <translation>Ce blog ne prend plus de commentaires pour le moment, réessayez plus tard</translation>
    </message>
    <message>
        <source>Error:Blog refused the comment</source>
        <translation>Le blog a refusé le commentaire</translation>
    </message>
    <message>
        <source>Error:Order copy not sent</source>
        <translation>Votre commande a bien été reçue, mais aucune copie ne vous en a été envoyée : notez son numéro ou imprimez sa page</translation>
    </message>
</context>
</TS>
