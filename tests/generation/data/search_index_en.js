var CONST_KX_SEARCH_INDEX = {
index:["cafe","home:5","coffee","home:0","contact","home|all:1","ghost","album|en@zz9-1:1","house","multi|en:2","img_01","album|all@4k2x9-3:1","kettle","shop|en@s1-1:1","photo","multi|all:1","station","home:1,multi|en:3","teapot","shop|en@s1-0:2","word","album|en:1","word","album|en@4k2x9-3:2"],
page_info:[
{ref:"album@4k2x9-3",url:"vrenk_album@lng@.html?vrenk_info=4k2x9-3",type:"2",img:"vrenk_pa_album_p_4k2x9/th_IMG_01.jpg",lng:"all",title:"Title - IMG_01.jpg",title2:"title img_01 jpg",desc:"Holiday photos",desc2:"holiday photos",k:""},
{ref:"album",url:"vrenk_album.html",lng:"en",title:"Title",title2:"title",desc:"Holiday photos",desc2:"holiday photos",k:""},
{ref:"album@4k2x9-3",url:"vrenk_album.html?vrenk_info=4k2x9-3",type:"2",img:"vrenk_pa_album_p_4k2x9/th_IMG_01.jpg",lng:"en",title:"Title - IMG_01.jpg",title2:"title img_01 jpg",desc:"Holiday photos",desc2:"holiday photos",k:""},
{ref:"album@zz9-1",url:"vrenk_album.html?vrenk_info=zz9-1",lng:"en",title:"Title",title2:"title",desc:"Holiday photos",desc2:"holiday photos",k:""},
{ref:"home",url:"index.html",lng:"",title:"Caf&#233; de la Gare",title2:"cafe gare",desc:"Our caf&#233; &#38; station",desc2:"our cafe station",k:"coffee train"},
{ref:"home",url:"index@lng@.html",lng:"all",title:"Caf&#233; de la Gare",title2:"cafe gare",desc:"Our caf&#233; &#38; station",desc2:"our cafe station",k:"coffee train"},
{ref:"multi",url:"vrenk_multi@lng@.html",lng:"all",title:"Big &#34;house&#34; &#60;b&#62; &#233;",title2:"big house",desc:"A house",desc2:"house",k:"house home"},
{ref:"multi",url:"vrenk_multi.html",lng:"en",title:"Big &#34;house&#34; &#60;b&#62; &#233;",title2:"big house",desc:"A house",desc2:"house",k:"house home"},
{ref:"shop@s1-0",url:"vrenk_shop.html?vrenk_info=s1-0",type:"1",img:"vrenk_market_shop_s1/big_product.jpg",img_size:"3,2",lng:"en",title:"Shop - Teapot",title2:"shop teapot",desc:"Our products",desc2:"our products",k:"tea"},
{ref:"shop@s1-1",url:"vrenk_shop.html?vrenk_info=s1-1",type:"1",img:"vrenk_market_shop_s1/big_missing.jpg",lng:"en",title:"Shop - Kettle",title2:"shop kettle",desc:"Our products",desc2:"our products",k:"tea"}]
}
