var CONST_KX_SEARCH_INDEX = {
index:["cafe","home:5","coffee","home:0","contact","home|all:1","haus","multi|de:4","img_01","album|all@4k2x9-3:1","photo","multi|all:1","station","home:1","teekanne","shop|de@s1-0:1","wort","album|de@4k2x9-3:1"],
page_info:[
{ref:"album@4k2x9-3",url:"vrenk_album@lng@.html?vrenk_info=4k2x9-3",lng:"all",title:"Titel",title2:"titel",desc:"",desc2:"",k:""},
{ref:"album@4k2x9-3",url:"vrenk_album_de.html?vrenk_info=4k2x9-3",lng:"de",title:"Titel",title2:"titel",desc:"",desc2:"",k:""},
{ref:"home",url:"index.html",lng:"",title:"Caf&#233; de la Gare",title2:"cafe gare",desc:"Our caf&#233; &#38; station",desc2:"our cafe station",k:"coffee train"},
{ref:"home",url:"index@lng@.html",lng:"all",title:"Caf&#233; de la Gare",title2:"cafe gare",desc:"Our caf&#233; &#38; station",desc2:"our cafe station",k:"coffee train"},
{ref:"multi",url:"vrenk_multi@lng@.html",lng:"all",title:"Gro&#223;es Haus",title2:"gro&#223;es haus",desc:"Ein Haus",desc2:"ein haus",k:"haus"},
{ref:"multi",url:"vrenk_multi_de.html",lng:"de",title:"Gro&#223;es Haus",title2:"gro&#223;es haus",desc:"Ein Haus",desc2:"ein haus",k:"haus"},
{ref:"shop@s1-0",url:"vrenk_shop_de.html?vrenk_info=s1-0",lng:"de",title:"",title2:"",desc:"",desc2:"",k:""}]
}
