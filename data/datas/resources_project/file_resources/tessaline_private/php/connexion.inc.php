<?php
// Private settings of the site, filled in when it is generated and published.
$kx_special_identifier = '$TESSALINE-SPECIAL_IDENTIFIER';
?>
