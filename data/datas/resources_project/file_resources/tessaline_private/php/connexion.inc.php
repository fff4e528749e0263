<?php
// Private settings of the site, filled in when it is generated and published.
$kx_special_identifier = '$TESSALINE-SPECIAL_IDENTIFIER';
// The same identifier, read as text by the blog script and the program's comment moderation:
// $reserved_sql_special_identifier="$TESSALINE-SPECIAL_IDENTIFIER";
// The site's mail function, written in at publication.
/*$KX-PHP-MAIL-FUNCTION*/
?>
