<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CountryMessages</name>
    <message>
        <source>aa_language</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>ab_language</source>
        <translation>Abkhaze</translation>
    </message>
    <message>
        <source>ae_language</source>
        <translation>Avestique</translation>
    </message>
    <message>
        <source>af_language</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>ak_language</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>am_language</source>
        <translation>Amharique</translation>
    </message>
    <message>
        <source>an_language</source>
        <translation>Aragonais</translation>
    </message>
    <message>
        <source>ar_language</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>as_language</source>
        <translation>Assamais</translation>
    </message>
    <message>
        <source>av_language</source>
        <translation>Avar</translation>
    </message>
    <message>
        <source>ay_language</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>az_language</source>
        <translation>Azéri</translation>
    </message>
    <message>
        <source>ba_language</source>
        <translation>Bachkir</translation>
    </message>
    <message>
        <source>be_language</source>
        <translation>Biélorusse</translation>
    </message>
    <message>
        <source>bg_language</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>bh_language</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <source>bi_language</source>
        <translation>Bichelamar</translation>
    </message>
    <message>
        <source>bm_language</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>bn_language</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>bo_language</source>
        <translation>Tibétain</translation>
    </message>
    <message>
        <source>br_language</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>bs_language</source>
        <translation>Bosniaque</translation>
    </message>
    <message>
        <source>ca_language</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>ce_language</source>
        <translation>Tchétchène</translation>
    </message>
    <message>
        <source>ch_language</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>co_language</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>cr_language</source>
        <translation>Cri</translation>
    </message>
    <message>
        <source>cs_language</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>cu_language</source>
        <translation>Slavon d'église</translation>
    </message>
    <message>
        <source>cv_language</source>
        <translation>Tchouvache</translation>
    </message>
    <message>
        <source>cy_language</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>da_language</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>de_language</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>dv_language</source>
        <translation>Maldivien</translation>
    </message>
    <message>
        <source>dz_language</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>ee_language</source>
        <translation>Éwé</translation>
    </message>
    <message>
        <source>el_language</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>en_language</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>eo_language</source>
        <translation>Espéranto</translation>
    </message>
    <message>
        <source>es_language</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>et_language</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>eu_language</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>fa_language</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>ff_language</source>
        <translation>Peul</translation>
    </message>
    <message>
        <source>fi_language</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>fj_language</source>
        <translation>Fidjien</translation>
    </message>
    <message>
        <source>fo_language</source>
        <translation>Féroïen</translation>
    </message>
    <message>
        <source>fr_language</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>fy_language</source>
        <translation>Frison occidental</translation>
    </message>
    <message>
        <source>ga_language</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>gd_language</source>
        <translation>Gaélique écossais</translation>
    </message>
    <message>
        <source>gl_language</source>
        <translation>Galicien</translation>
    </message>
    <message>
        <source>gn_language</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>gu_language</source>
        <translation>Goudjarati</translation>
    </message>
    <message>
        <source>gv_language</source>
        <translation>Mannois</translation>
    </message>
    <message>
        <source>ha_language</source>
        <translation>Haoussa</translation>
    </message>
    <message>
        <source>he_language</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>hi_language</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ho_language</source>
        <translation>Hiri motu</translation>
    </message>
    <message>
        <source>hr_language</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>ht_language</source>
        <translation>Haïtien</translation>
    </message>
    <message>
        <source>hu_language</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>hy_language</source>
        <translation>Arménien</translation>
    </message>
    <message>
        <source>hz_language</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>ia_language</source>
        <translation>Interlingua</translation>
    </message>
    <message>
        <source>id_language</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>ie_language</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <source>ig_language</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>ii_language</source>
        <translation>Yi de Sichuan</translation>
    </message>
    <message>
        <source>ik_language</source>
        <translation>Inupiaq</translation>
    </message>
    <message>
        <source>io_language</source>
        <translation>Ido</translation>
    </message>
    <message>
        <source>is_language</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>it_language</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>iu_language</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>ja_language</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>jv_language</source>
        <translation>Javanais</translation>
    </message>
    <message>
        <source>ka_language</source>
        <translation>Géorgien</translation>
    </message>
    <message>
        <source>kg_language</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>ki_language</source>
        <translation>Kikuyu</translation>
    </message>
    <message>
        <source>kj_language</source>
        <translation>Kuanyama</translation>
    </message>
    <message>
        <source>kk_language</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>kl_language</source>
        <translation>Groenlandais</translation>
    </message>
    <message>
        <source>km_language</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>kn_language</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>ko_language</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>kr_language</source>
        <translation>Kanouri</translation>
    </message>
    <message>
        <source>ks_language</source>
        <translation>Kashmiri</translation>
    </message>
    <message>
        <source>ku_language</source>
        <translation>Kurde</translation>
    </message>
    <message>
        <source>kv_language</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>kw_language</source>
        <translation>Cornique</translation>
    </message>
    <message>
        <source>ky_language</source>
        <translation>Kirghiz</translation>
    </message>
    <message>
        <source>la_language</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>lb_language</source>
        <translation>Luxembourgeois</translation>
    </message>
    <message>
        <source>lg_language</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>li_language</source>
        <translation>Limbourgeois</translation>
    </message>
    <message>
        <source>ln_language</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>lo_language</source>
        <translation>Laotien</translation>
    </message>
    <message>
        <source>lt_language</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>lu_language</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>lv_language</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>mg_language</source>
        <translation>Malgache</translation>
    </message>
    <message>
        <source>mh_language</source>
        <translation>Marshallais</translation>
    </message>
    <message>
        <source>mi_language</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>mk_language</source>
        <translation>Macédonien</translation>
    </message>
    <message>
        <source>ml_language</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>mn_language</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>mr_language</source>
        <translation>Marathe</translation>
    </message>
    <message>
        <source>ms_language</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>mt_language</source>
        <translation>Maltais</translation>
    </message>
    <message>
        <source>my_language</source>
        <translation>Birman</translation>
    </message>
    <message>
        <source>na_language</source>
        <translation>Nauruan</translation>
    </message>
    <message>
        <source>nb_language</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>nd_language</source>
        <translation>Ndébélé du Nord</translation>
    </message>
    <message>
        <source>ne_language</source>
        <translation>Népalais</translation>
    </message>
    <message>
        <source>ng_language</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>nl_language</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>nn_language</source>
        <translation>Norvégien nynorsk</translation>
    </message>
    <message>
        <source>no_language</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>nr_language</source>
        <translation>Ndébélé du Sud</translation>
    </message>
    <message>
        <source>nv_language</source>
        <translation>Navaho</translation>
    </message>
    <message>
        <source>ny_language</source>
        <translation>Chewa</translation>
    </message>
    <message>
        <source>oc_language</source>
        <translation>Occitan</translation>
    </message>
    <message>
        <source>oj_language</source>
        <translation>Ojibwa</translation>
    </message>
    <message>
        <source>om_language</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>or_language</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>os_language</source>
        <translation>Ossète</translation>
    </message>
    <message>
        <source>pa_language</source>
        <translation>Pendjabi</translation>
    </message>
    <message>
        <source>pi_language</source>
        <translation>Pali</translation>
    </message>
    <message>
        <source>pl_language</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>ps_language</source>
        <translation>Pachto</translation>
    </message>
    <message>
        <source>pt_language</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>qu_language</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>rm_language</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>rn_language</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>ro_language</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>ru_language</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>rw_language</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>sa_language</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>sc_language</source>
        <translation>Sarde</translation>
    </message>
    <message>
        <source>sd_language</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>se_language</source>
        <translation>Same du Nord</translation>
    </message>
    <message>
        <source>sg_language</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>si_language</source>
        <translation>Singhalais</translation>
    </message>
    <message>
        <source>sk_language</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>sl_language</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>sm_language</source>
        <translation>Samoan</translation>
    </message>
    <message>
        <source>sn_language</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>so_language</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>sq_language</source>
        <translation>Albanais</translation>
    </message>
    <message>
        <source>sr_language</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>ss_language</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>st_language</source>
        <translation>Sotho du Sud</translation>
    </message>
    <message>
        <source>su_language</source>
        <translation>Sundanais</translation>
    </message>
    <message>
        <source>sv_language</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>sw_language</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>ta_language</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <source>te_language</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <source>tg_language</source>
        <translation>Tadjik</translation>
    </message>
    <message>
        <source>th_language</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>ti_language</source>
        <translation>Tigrigna</translation>
    </message>
    <message>
        <source>tk_language</source>
        <translation>Turkmène</translation>
    </message>
    <message>
        <source>tl_language</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>tn_language</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <source>to_language</source>
        <translation>Tongien</translation>
    </message>
    <message>
        <source>tr_language</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>ts_language</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>tt_language</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>tw_language</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>ty_language</source>
        <translation>Tahitien</translation>
    </message>
    <message>
        <source>ug_language</source>
        <translation>Ouïgour</translation>
    </message>
    <message>
        <source>uk_language</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>ur_language</source>
        <translation>Ourdou</translation>
    </message>
    <message>
        <source>uz_language</source>
        <translation>Ouzbek</translation>
    </message>
    <message>
        <source>ve_language</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>vi_language</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>vo_language</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>wa_language</source>
        <translation>Wallon</translation>
    </message>
    <message>
        <source>wo_language</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <source>xh_language</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>yi_language</source>
        <translation>Yiddish</translation>
    </message>
    <message>
        <source>yo_language</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>za_language</source>
        <translation>Zhuang</translation>
    </message>
    <message>
        <source>zh_language</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>zu_language</source>
        <translation>Zoulou</translation>
    </message>
    <message>
        <source>AD_country</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>AE_country</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>AF_country</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>AG_country</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>AI_country</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>AL_country</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>AM_country</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>AN_country</source>
        <translation>Antilles néerlandaises</translation>
    </message>
    <message>
        <source>AO_country</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>AQ_country</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>AR_country</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>AS_country</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>AT_country</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>AU_country</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>AW_country</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>AZ_country</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>BA_country</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>BB_country</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>BD_country</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>BE_country</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>BF_country</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>BG_country</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>BH_country</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>BI_country</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>BJ_country</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>BL_country</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>BM_country</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>BN_country</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>BO_country</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>BR_country</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>BS_country</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>BT_country</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>BV_country</source>
        <translation>Île Bouvet</translation>
    </message>
    <message>
        <source>BW_country</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>BY_country</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>BZ_country</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>CA_country</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>CD_country</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>CF_country</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>CG_country</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>CH_country</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>CI_country</source>
        <translation>Côte d Ivoire</translation>
    </message>
    <message>
        <source>CK_country</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>CL_country</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>CM_country</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>CN_country</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>CO_country</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>CR_country</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>CU_country</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>CV_country</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>CX_country</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>CY_country</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>CZ_country</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>DE_country</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>DJ_country</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>DK_country</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>DM_country</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>DO_country</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>DZ_country</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>EC_country</source>
        <translation>Equateur</translation>
    </message>
    <message>
        <source>EE_country</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>EG_country</source>
        <translation>Egypte</translation>
    </message>
    <message>
        <source>EH_country</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>ER_country</source>
        <translation>Erythrée</translation>
    </message>
    <message>
        <source>ES_country</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>ET_country</source>
        <translation>Ethiopie</translation>
    </message>
    <message>
        <source>FI_country</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>FJ_country</source>
        <translation>Îles Fiji</translation>
    </message>
    <message>
        <source>FK_country</source>
        <translation>Îles Falkland</translation>
    </message>
    <message>
        <source>FM_country</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>FO_country</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>FR_country</source>
        <translation>France</translation>
    </message>
    <message>
        <source>GA_country</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>GB_country</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>GD_country</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>GE_country</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>GF_country</source>
        <translation>Guyane française</translation>
    </message>
    <message>
        <source>GH_country</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>GI_country</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>GL_country</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>GM_country</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>GN_country</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>GP_country</source>
        <translation>Guadeloupe et Antilles Française</translation>
    </message>
    <message>
        <source>GQ_country</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>GR_country</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>GS_country</source>
        <translation>Îles Géorgie du Sud et Sandwich</translation>
    </message>
    <message>
        <source>GT_country</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>GU_country</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>GW_country</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>GY_country</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>HK_country</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>HM_country</source>
        <translation>Îles Heard and McDonald</translation>
    </message>
    <message>
        <source>HN_country</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HR_country</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>HT_country</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>HU_country</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>ID_country</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>IE_country</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>IL_country</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>IN_country</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>IO_country</source>
        <translation>Territoire britannique de l Océan Indien</translation>
    </message>
    <message>
        <source>IQ_country</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>IR_country</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>IS_country</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>IT_country</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>JM_country</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>JO_country</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>JP_country</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>KE_country</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>KG_country</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>KH_country</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>KI_country</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>KM_country</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>KN_country</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>KP_country</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>KR_country</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>KW_country</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>KY_country</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>KZ_country</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>LA_country</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>LB_country</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>LC_country</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>LI_country</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>LK_country</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>LR_country</source>
        <translation>Libéria</translation>
    </message>
    <message>
        <source>LS_country</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>LT_country</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>LU_country</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>LV_country</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>LY_country</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>MA_country</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>MC_country</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>MD_country</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>MG_country</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>MH_country</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>MK_country</source>
        <translation>ex-République yougoslave de Macédoine</translation>
    </message>
    <message>
        <source>ML_country</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>MM_country</source>
        <translation>Birmanie</translation>
    </message>
    <message>
        <source>MN_country</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>MO_country</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>MP_country</source>
        <translation>Mariannes du Nord</translation>
    </message>
    <message>
        <source>MQ_country</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>MR_country</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>MS_country</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>MT_country</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>MU_country</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>MV_country</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>MW_country</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>MX_country</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>MY_country</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>MZ_country</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>NA_country</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>NC_country</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>NE_country</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>NF_country</source>
        <translation>Île Norfolk</translation>
    </message>
    <message>
        <source>NG_country</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>NI_country</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>NL_country</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>NO_country</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>NP_country</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>NR_country</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>NU_country</source>
        <translation>Nioue</translation>
    </message>
    <message>
        <source>NZ_country</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>OM_country</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>PA_country</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>PE_country</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>PF_country</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>PG_country</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>PH_country</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>PK_country</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>PL_country</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>PM_country</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>PN_country</source>
        <translation>Îles Pitcairn</translation>
    </message>
    <message>
        <source>PR_country</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>PT_country</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>PW_country</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>PY_country</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>QA_country</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>RE_country</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>RO_country</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>RU_country</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>RW_country</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>SA_country</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>SB_country</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>SC_country</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>SD_country</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>SE_country</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>SG_country</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>SH_country</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>SI_country</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>SJ_country</source>
        <translation>Svalbard et île Jan Mayen</translation>
    </message>
    <message>
        <source>SK_country</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>SL_country</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>SM_country</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>SN_country</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>SO_country</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>SR_country</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>SV_country</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>SY_country</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>SZ_country</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>TC_country</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>TD_country</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>TF_country</source>
        <translation>Terres australes françaises</translation>
    </message>
    <message>
        <source>TG_country</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>TH_country</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>TJ_country</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>TK_country</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>TL_country</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>TM_country</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>TN_country</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>TO_country</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>TR_country</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>TT_country</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>TV_country</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>TW_country</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>TZ_country</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>UA_country</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>UG_country</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>US_country</source>
        <translation>Etats-Unis</translation>
    </message>
    <message>
        <source>UY_country</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>UZ_country</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>VA_country</source>
        <translation>Vatican</translation>
    </message>
    <message>
        <source>VC_country</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>VE_country</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>VG_country</source>
        <translation>Îles Vierges britaniques</translation>
    </message>
    <message>
        <source>VI_country</source>
        <translation>Îles Vierges américaines</translation>
    </message>
    <message>
        <source>VN_country</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>VU_country</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>WF_country</source>
        <translation>Wallis et Futuna</translation>
    </message>
    <message>
        <source>WS_country</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>YE_country</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>YT_country</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>YU_country</source>
        <translation>Yougoslavie</translation>
    </message>
    <message>
        <source>ZA_country</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>ZM_country</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>ZW_country</source>
        <translation>Zimbabwe</translation>
    </message>
</context>
<context>
    <name>color_frameClass</name>
    <message>
        <source>make_transparency</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>tooltip_make_transparency</source>
        <translation>Rendre la couleur transparente</translation>
    </message>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Prendre une couleur à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>ProjectGeneration</name>
    <message>
        <source>generation_resource %1</source>
        <translation>Génération de %1</translation>
    </message>
    <message>
        <source>error building %1</source>
        <translation>Erreur lors de la génération de %1</translation>
    </message>
    <message>
        <source>Build modified element of website...</source>
        <translation>Construction des éléments modifiés du site...</translation>
    </message>
    <message>
        <source>general_info_build_pages</source>
        <translation>Construction des pages</translation>
    </message>
    <message>
        <source>general_info_build_images</source>
        <translation>Construction des images</translation>
    </message>
    <message>
        <source>Create font library %1</source>
        <translation>Création de la bibliothèque de polices %1</translation>
    </message>
    <message>
        <source>Site screenshot updated !</source>
        <translation>Capture du site mise à jour !</translation>
    </message>
    <message>
        <source>Can&apos;t update site screenshot (error copy)</source>
        <translation>Impossible de mettre à jour la capture du site (erreur de copie)</translation>
    </message>
    <message>
        <source>Site map updated !</source>
        <translation>Plan du site mis à jour !</translation>
    </message>
    <message>
        <source>Web site %1 files + %2 images (size=%3)</source>
        <translation>Site web %1 fichiers + %2 images (taille=%3)</translation>
    </message>
    <message>
        <source>The work folder %1 is not cleaned up: %2</source>
        <translation>Le dossier de travail %1 n&apos;est pas nettoyé : %2</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>ce n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a root folder</source>
        <translation>c&apos;est un dossier racine</translation>
    </message>
    <message>
        <source>it is the home folder</source>
        <translation>c&apos;est le dossier personnel</translation>
    </message>
    <message>
        <source>it holds the project</source>
        <translation>il contient le projet</translation>
    </message>
    <message>
        <source>The page %1 could not be built: %2 could not be written.</source>
        <translation>La page %1 n&apos;a pas pu être générée : %2 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The page %1 could not be built: %2: %3</source>
        <translation>La page %1 n&apos;a pas pu être générée : %2 : %3</translation>
    </message>
    <message>
        <source>The picture %1 could not be written.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>L&apos;image %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>The file %1 of the site could not be written: %2</source>
        <translation>Le fichier %1 du site n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>WysiwygInspector</name>
    <message>
        <source>Properties inspector (%1 elements)</source>
        <translation>Inspecteur de propriétés (%1 éléments)</translation>
    </message>
</context>
<context>
    <name>WysiwygModuleGeneric</name>
    <message>
        <source>Properties Inspector is already visible !</source>
        <translation>L&apos;inspecteur de propriétés est déjà visible !</translation>
    </message>
</context>
<context>
    <name>WysiwygScene</name>
    <message>
        <source>%1 elements (%2)</source>
        <translation>%1 éléments (%2)</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align middle</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align objects</source>
        <translation>Aligner les objets</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Change z index</source>
        <translation>Changer la profondeur</translation>
    </message>
    <message>
        <source>Cut (%1) elements</source>
        <translation>Couper (%1) éléments</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Change the properties of &apos;%1&apos;</source>
        <translation>Modifier les propriétés de « %1 »</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; !</source>
        <translation>Supprimer &apos;%1&apos; !</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Rotation anti-horaire</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Set to Back Zindex</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Set to Front Zindex</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>backward Zindex</source>
        <translation>Reculer d&apos;un plan</translation>
    </message>
    <message>
        <source>forward Zindex</source>
        <translation>Avancer d&apos;un plan</translation>
    </message>
    <message>
        <source>w : %1 px  h : %2 px</source>
        <translation>l : %1 px  h : %2 px</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialog</name>
    <message>
        <source>title</source>
        <translation>Gestionnaire de ressources</translation>
    </message>
    <message>
        <source>error can&apos;t retriece save page property!</source>
        <translation>erreur : impossible de savoir si la page est enregistrée !</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialogClass</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>ResourcesManagerDialog</source>
        <translation>Gestionnaire de ressources</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing pictures.</source>
        <translation>Organisez les ressources de votre site Internet en ajoutant ou en supprimant des images.</translation>
    </message>
    <message>
        <source>The pictures will be automatically imported in your project.</source>
        <translation>Les images seront automatiquement importées dans votre projet.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Clean obsolete images</source>
        <translation>Nettoyer les images obsolètes</translation>
    </message>
    <message>
        <source>tab:Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing files.</source>
        <translation>Organisez les ressources de votre site Internet en ajoutant ou en supprimant des fichiers.</translation>
    </message>
    <message>
        <source>The files will be automatically imported in your project.</source>
        <translation>Les fichiers seront automatiquement importés dans votre projet.</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Clean obsolete files</source>
        <translation>Nettoyer les fichiers obsolètes</translation>
    </message>
    <message>
        <source>tab:files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>PickerGradientWidget</name>
    <message>
        <source>Has gradient</source>
        <translation>Dégradé</translation>
    </message>
</context>
<context>
    <name>PickerImageWidget</name>
    <message>
        <source>clic here to select an image</source>
        <translation>Cliquez ici pour choisir une image</translation>
    </message>
    <message>
        <source>clic here to remove img</source>
        <translation>Cliquez ici pour retirer l&apos;image</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>Q3FileDialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>VirtualFileSystem</name>
    <message>
        <source>Invalid Account</source>
        <translation>Compte invalide</translation>
    </message>
    <message>
        <source>Bad Credentials</source>
        <translation>Identifiants incorrects</translation>
    </message>
    <message>
        <source>The login to %1 failed: %2</source>
        <translation>L&apos;identification auprès de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The server %1 did not answer at the login.</source>
        <translation>Le serveur %1 n&apos;a pas répondu lors de la connexion.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Le serveur %1 a cessé de répondre.</translation>
    </message>
</context>
<context>
    <name>VFSLocal</name>
    <message>
        <source>Folder don&apos;t exists: %1</source>
        <translation>Le dossier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Target exists, and want not to force: %1</source>
        <translation>La cible existe et ne doit pas être remplacée : %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete target: %1</source>
        <translation>Impossible de supprimer la cible : %1</translation>
    </message>
    <message>
        <source>Can&apos;t create target folder for file: %1</source>
        <translation>Impossible de créer le dossier cible du fichier : %1</translation>
    </message>
    <message>
        <source>Can&apos;t create target: %1</source>
        <translation>Impossible de créer la cible : %1</translation>
    </message>
    <message>
        <source>An error occurred while writing data for %1</source>
        <translation>Une erreur est survenue lors de l&apos;écriture des données de %1</translation>
    </message>
    <message>
        <source>Source %1 not exists</source>
        <translation>La source %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Can&apos;t copy file: %1</source>
        <translation>Impossible de copier le fichier : %1</translation>
    </message>
    <message>
        <source>An error occurred while copying file: %1</source>
        <translation>Une erreur est survenue lors de la copie du fichier : %1</translation>
    </message>
    <message>
        <source>Resource not exists: %1</source>
        <translation>La ressource n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove resource: %1</source>
        <translation>Impossible de supprimer la ressource : %1</translation>
    </message>
    <message>
        <source>Can&apos;t create folder: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server reset the connection.</source>
        <translation>le serveur a coupé la connexion.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate changed: %1 presented the certificate %2 where it was known by the certificate %3. Someone may be answering in its place; the password was not sent.</source>
        <translation>Le certificat du serveur a changé : %1 a présenté le certificat %2 alors qu&apos;il était connu par le certificat %3. Quelqu&apos;un répond peut-être à sa place ; le mot de passe n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>%1 refuses TLS, which its address asks for; the password was not sent.</source>
        <translation>%1 refuse TLS, que son adresse demande ; le mot de passe n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Invalid name: %1</source>
        <translation>Nom non valide : %1</translation>
    </message>
    <message>
        <source>Invalid host name</source>
        <translation>Nom d&apos;hôte non valide</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>La connexion à l&apos;hôte a échoué :
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>L&apos;identification a échoué :
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Le listage du dossier a échoué :
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Le changement de dossier a échoué :
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Le téléchargement du fichier a échoué :
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>L&apos;envoi du fichier a échoué :
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>La suppression du fichier a échoué :
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>La création du dossier a échoué :
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>La suppression du dossier a échoué :
%1</translation>
    </message>
    <message>
        <source>%1 protected the login with TLS before and now refuses it; the password was not sent. If the server no longer offers TLS, choose &quot;FTP without TLS...&quot; in the web space&apos;s properties.</source>
        <translation>%1 protégeait l&apos;identification par TLS et le refuse maintenant ; le mot de passe n&apos;a pas été envoyé. Si le serveur n&apos;offre plus TLS, choisissez « FTP sans TLS... » dans les propriétés de l&apos;espace web.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <source>Renaming file failed:
%1</source>
        <translation>Le renommage du fichier a échoué :
%1</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot; and never said it was done.</source>
        <translation>le serveur a répondu « %1 » sans jamais dire que c&apos;était fait.</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <translation>Délai d&apos;attente dépassé</translation>
    </message>
</context>
<context>
    <name>FtpCommander</name>
    <message>
        <source>The server reset the connection at the login.</source>
        <translation>Le serveur a coupé la connexion lors de l&apos;identification.</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <translation>Délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>Operation aborted by user</source>
        <translation>Opération interrompue par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Login or Password incorrect.</source>
        <translation>Identifiant ou mot de passe incorrect.</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to store %1.</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé d&apos;enregistrer %1.</numerusform>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé d&apos;enregistrer %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to delete %1.</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé de supprimer %1.</numerusform>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé de supprimer %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to remove the folder %1.</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé de supprimer le dossier %1.</numerusform>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé de supprimer le dossier %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to rename %1.</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé de renommer %1.</numerusform>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand il lui a été demandé de renommer %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked for %1.</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand %1 lui a été demandé.</numerusform>
            <numerusform>Le serveur a fermé la connexion %n fois de suite quand %1 lui a été demandé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in all, the last time when asked about %1.</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion %n fois en tout, la dernière fois au sujet de %1.</numerusform>
            <numerusform>Le serveur a fermé la connexion %n fois en tout, la dernière fois au sujet de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not reach the folder of %1 on the server: its path leads round in circles (%n change(s) of folder).</source>
        <translation>
            <numerusform>Impossible d&apos;atteindre le dossier de %1 sur le serveur : son chemin tourne en rond (%n changement de dossier).</numerusform>
            <numerusform>Impossible d&apos;atteindre le dossier de %1 sur le serveur : son chemin tourne en rond (%n changements de dossier).</numerusform>
        </translation>
    </message>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>Le serveur est injoignable : %1</translation>
    </message>
</context>
<context>
    <name>inspect_geometryClass</name>
    <message>
        <source>inspect_geometryClass</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Set original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
</context>
<context>
    <name>WysiwygUndoHistoryDialogClass</name>
    <message>
        <source>Undo Redo history</source>
        <translation>Historique des annulations</translation>
    </message>
</context>
<context>
    <name>TaggedTextScanner</name>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Some components of these pages could not be read and were left out:</source>
        <translation>Certains composants de ces pages n&apos;ont pas pu être lus et ont été laissés de côté :</translation>
    </message>
    <message>
        <source>Saving such a page removes them from its file.</source>
        <translation>Enregistrer une telle page les retire de son fichier.</translation>
    </message>
    <message>
        <source>application already started</source>
        <translation>L&apos;application est déjà lancée.</translation>
    </message>
    <message>
        <source>%1 files are read only in your user path=%2</source>
        <translation>%1 fichiers sont en lecture seule dans votre dossier utilisateur %2</translation>
    </message>
    <message>
        <source>tooltip_visit_current_site %1</source>
        <translation>Visiter le site publié : %1</translation>
    </message>
    <message>
        <source>msgbox_confirm_import_project</source>
        <translation>Voulez-vous remplacer le site actuel par celui choisi ?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the current web site will be permanently deleted.</source>
        <translation>Si vous cliquez sur « oui », le site actuel sera définitivement supprimé.</translation>
    </message>
    <message>
        <source>%1 – site %3 (%2)</source>
        <translation>%1 – site %3 (%2)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>La page doit être enregistrée pour effectuer cette opération</translation>
    </message>
    <message>
        <source>Save the current page and retry.</source>
        <translation>Enregistrez la page en cours et réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t do this operation,Host is not set</source>
        <translation>Aucun hébergeur n&apos;est encore choisi : choisissez d&apos;abord votre hébergeur.</translation>
    </message>
    <message>
        <source>Try setting a host for your web space.</source>
        <translation>Essayez de choisir un hébergeur pour votre espace web.</translation>
    </message>
    <message>
        <source>title_create_a_new_site</source>
        <translation>Créer un nouveau site web</translation>
    </message>
    <message>
        <source>can&apos;t close app to download setup because page is not saved</source>
        <translation>Le programme ne peut pas se fermer pour télécharger l&apos;installation car la page n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>tooltip_choose_web_site</source>
        <translation>Choisir le site web à modifier</translation>
    </message>
    <message>
        <source>error_launch_navigator</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Try to change settings in the application preferences.</source>
        <translation>Essayez de modifier les réglages dans les préférences de l&apos;application.</translation>
    </message>
    <message>
        <source>your site seem unavailable, check your connexion or publish</source>
        <translation>Votre site semble indisponible : vérifiez votre connexion, ou publiez-le.</translation>
    </message>
    <message>
        <source>your site seem unavailable,check your custom path %1, check your connexion or publish</source>
        <translation>Votre site semble indisponible : vérifiez son adresse %1, vérifiez votre connexion, ou publiez-le.</translation>
    </message>
    <message>
        <source>Nevermind, i want try to launch my web site</source>
        <translation>Tant pis, ouvrir mon site quand même</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Confirmation nécessaire...</translation>
    </message>
    <message>
        <source>Are you sure you want to refresh your Web site ?</source>
        <translation>Voulez-vous vraiment rafraîchir votre site web ?</translation>
    </message>
    <message>
        <source>It will be totally regenerated.</source>
        <translation>Il sera entièrement régénéré.</translation>
    </message>
    <message>
        <source>The page is %1</source>
        <translation>La page est %1</translation>
    </message>
    <message>
        <source>Your site has no public address yet.</source>
        <translation>Votre site n’a pas encore d’adresse publique.</translation>
    </message>
    <message>
        <source>Enter the public address of your web space with Files &gt; Modify publishing information, then publish again.</source>
        <translation>Indiquez l’adresse publique de votre espace web avec Fichiers &gt; Modifier les informations de publication, puis publiez à nouveau.</translation>
    </message>
    <message>
        <source>The site could not be saved.</source>
        <translation>Le site n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The site was not backed up.</source>
        <translation>Le site n&apos;a pas été sauvegardé.</translation>
    </message>
    <message>
        <source>Your change stays in the editor: save the site again once this is mended.</source>
        <translation>Votre modification reste dans l&apos;éditeur : enregistrez de nouveau le site une fois le problème réglé.</translation>
    </message>
    <message>
        <source>The site was not tested.</source>
        <translation>Le site n&apos;a pas été testé.</translation>
    </message>
    <message>
        <source>The site was not published.</source>
        <translation>Le site n&apos;a pas été publié.</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>Aucun site n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>%1 &gt; %2 makes one from a model.</source>
        <translation>%1 &gt; %2 en crée un à partir d&apos;un modèle.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>These pages of the site cannot be read:</source>
        <translation>Ces pages du site ne peuvent pas être lues :</translation>
    </message>
    <message>
        <source>Their files are kept as they are:</source>
        <translation>Leurs fichiers sont conservés tels quels :</translation>
    </message>
    <message>
        <source>Until they are mended or removed, they cannot be edited or published, and what was published of them stays on the server.</source>
        <translation>Tant qu&apos;elles ne sont pas réparées ou supprimées, elles ne peuvent être ni modifiées ni publiées, et ce qui a été publié d&apos;elles reste sur le serveur.</translation>
    </message>
    <message>
        <source>The site cannot be opened: its file %1 cannot be read.</source>
        <translation>Le site ne peut pas être ouvert : son fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The settings of this web space cannot be read: %1</source>
        <translation>Les réglages de cet espace web ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>The file is kept as it is. Until it is mended, the web space opens with default settings, which are not saved.</source>
        <translation>Le fichier est conservé tel quel. Tant qu&apos;il n&apos;est pas réparé, l&apos;espace web s&apos;ouvre avec les réglages par défaut, qui ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The last restore or import of this site was interrupted.</source>
        <translation>La dernière restauration ou importation de ce site a été interrompue.</translation>
    </message>
    <message>
        <source>Its new content was complete and is now in place.</source>
        <translation>Son nouveau contenu était complet et il est maintenant en place.</translation>
    </message>
    <message>
        <source>The site was put back as it was before.</source>
        <translation>Le site a été remis tel qu&apos;il était avant.</translation>
    </message>
    <message>
        <source>The Flash player&apos;s trust file %1 could not be written.</source>
        <translation>Le fichier de confiance du lecteur Flash %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The test goes on; the player may refuse the site&apos;s local files.</source>
        <translation>Le test continue ; le lecteur peut refuser les fichiers locaux du site.</translation>
    </message>
    <message>
        <source>The backup&apos;s record of what was published could not be taken over.</source>
        <translation>Le relevé de ce qui a été publié, que contient la sauvegarde, n&apos;a pas pu être repris.</translation>
    </message>
    <message>
        <source>The next publication compares every file of the site with the server.</source>
        <translation>La prochaine publication compare chaque fichier du site avec le serveur.</translation>
    </message>
</context>
<context>
    <name>VFSFTP</name>
    <message>
        <source>An error occurred while listing: %1.
%2</source>
        <translation>Une erreur est survenue lors du listage de : %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while checking resource exists: %1.
%2</source>
        <translation>Une erreur est survenue lors de la vérification de l&apos;existence de la ressource : %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while putting file %1.
%2</source>
        <translation>Une erreur est survenue lors de l&apos;envoi du fichier %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while putting data to %1.
%2</source>
        <translation>Une erreur est survenue lors de l&apos;envoi des données vers %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while getting data file %1.
</source>
        <translation>Une erreur est survenue lors de la récupération du fichier %1.
</translation>
    </message>
    <message>
        <source>An error occurred while removing resource %1.
%2</source>
        <translation>Une erreur est survenue lors de la suppression de la ressource %1.
%2</translation>
    </message>
    <message>
        <source>Resource is empty</source>
        <translation>La ressource est vide</translation>
    </message>
    <message>
        <source>The server has no room left for %1: %2</source>
        <translation>Le serveur n&apos;a plus de place pour %1 : %2</translation>
    </message>
    <message>
        <source>The server could not write %1: %2</source>
        <translation>Le serveur n&apos;a pas pu écrire %1 : %2</translation>
    </message>
    <message>
        <source>The server closed the connection while sending %1.</source>
        <translation>Le serveur a fermé la connexion lors de l&apos;envoi de %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while reading %1.</source>
        <translation>Le serveur a fermé la connexion lors de la lecture de %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while looking for %1.</source>
        <translation>Le serveur a fermé la connexion lors de la recherche de %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while deleting %1.</source>
        <translation>Le serveur a fermé la connexion lors de la suppression de %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while removing the folder %1.</source>
        <translation>Le serveur a fermé la connexion lors de la suppression du dossier %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while renaming %1.</source>
        <translation>Le serveur a fermé la connexion lors du renommage de %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while listing %1.</source>
        <translation>Le serveur a fermé la connexion lors du listage de %1.</translation>
    </message>
</context>
<context>
    <name>vrenk_link_widgetClass</name>
    <message>
        <source>Choose a link type
(by default no link is applyied)</source>
        <translation>Choisissez un type de lien
(par défaut, aucun lien n&apos;est appliqué)</translation>
    </message>
    <message>
        <source>Link destination</source>
        <translation>Destination du lien</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>You can create a link in order to open market card</source>
        <translation>Vous pouvez créer un lien qui ouvre le panier</translation>
    </message>
    <message>
        <source>Character &apos;%&apos; in button text will be turn into number of articles in card</source>
        <translation>Le caractère &apos;%&apos; dans le texte du bouton sera remplacé par le nombre d&apos;articles du panier</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Lien :</translation>
    </message>
    <message>
        <source>Type below an internet url</source>
        <translation>Saisissez une adresse internet ci-dessous</translation>
    </message>
    <message>
        <source>Type below an email adress</source>
        <translation>Saisissez une adresse e-mail ci-dessous</translation>
    </message>
    <message>
        <source>Switch to language</source>
        <translation>Passer à la langue</translation>
    </message>
</context>
<context>
    <name>VrenkLinkWidget</name>
    <message>
        <source>No link</source>
        <translation>Aucun lien</translation>
    </message>
    <message>
        <source>Internal page link</source>
        <translation>Page du site</translation>
    </message>
    <message>
        <source>Internal file link</source>
        <translation>Fichier du site</translation>
    </message>
    <message>
        <source>WWW link</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>email link</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Switch language link</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Link to the shopping cart</source>
        <translation>Lien vers le panier</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Current window</source>
        <translation>Fenêtre courante</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut de page</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas de page</translation>
    </message>
    <message>
        <source>None link</source>
        <translation>Aucune page choisie</translation>
    </message>
</context>
<context>
    <name>ComboBoxLanguages</name>
    <message>
        <source>default_target_lang</source>
        <translation>Langue par défaut</translation>
    </message>
</context>
<context>
    <name>VirtualTreeView</name>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Fichier d&apos;origine</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>La page doit être enregistrée pour effectuer cette opération.</translation>
    </message>
    <message>
        <source>Close this window and click on &quot;Save&quot;.</source>
        <translation>Fermez cette fenêtre et cliquez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choisir les images à ouvrir</translation>
    </message>
    <message>
        <source>Choose files to open</source>
        <translation>Choisir les fichiers à ouvrir</translation>
    </message>
    <message>
        <source>File copy</source>
        <translation>Copie de fichiers</translation>
    </message>
    <message>
        <source>Load file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</source>
        <translation>Chargement du fichier (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</translation>
    </message>
    <message>
        <source>These files could not be copied:&lt;br&gt;%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être copiés :&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Warning this element is used in %1 page(s)&lt;br&gt;%2&lt;br&gt;</source>
        <translation>Attention, cet élément est utilisé dans %1 page(s)&lt;br&gt;%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>This element is used in your site
Delele this used element ?</source>
        <translation>Cet élément est utilisé dans votre site
Supprimer cet élément utilisé ?</translation>
    </message>
    <message>
        <source>confirm delete this element(s)?:</source>
        <translation>confirmez-vous la suppression de ces éléments ?:</translation>
    </message>
    <message>
        <source>%1 image(s)</source>
        <translation>%1 image(s)</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 fichier(s)</translation>
    </message>
    <message>
        <source>%1 page(s)</source>
        <translation>%1 page(s)</translation>
    </message>
    <message>
        <source>%1 folder(s)</source>
        <translation>%1 dossier(s)</translation>
    </message>
    <message>
        <source>This element will be permanently deleted from the resource library.</source>
        <translation>Cet élément sera définitivement supprimé de la bibliothèque de ressources.</translation>
    </message>
    <message>
        <source>%1/%2 element was removed</source>
        <translation>%1/%2 élément supprimé</translation>
    </message>
    <message>
        <source>%1/%2 elements was removed</source>
        <translation>%1/%2 éléments supprimés</translation>
    </message>
    <message>
        <source>%1 element no removed because used in site</source>
        <translation>%1 élément non supprimé car utilisé dans le site</translation>
    </message>
    <message>
        <source>%1 elements no removed because used in site</source>
        <translation>%1 éléments non supprimés car utilisés dans le site</translation>
    </message>
    <message>
        <source>no obsolete elements</source>
        <translation>aucun élément obsolète</translation>
    </message>
    <message>
        <source>found %1 obsolete elements, confirm delete this ?</source>
        <translation>%1 éléments obsolètes trouvés, confirmez-vous leur suppression ?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the elements will be permanently deleted.</source>
        <translation>Si vous cliquez sur « oui », les éléments seront définitivement supprimés.</translation>
    </message>
    <message>
        <source>%1 obsolete elements was removed</source>
        <translation>%1 éléments obsolètes supprimés</translation>
    </message>
</context>
<context>
    <name>ResourcesFilesTreeView</name>
    <message>
        <source>Refresh current file</source>
        <translation>Actualiser le fichier courant</translation>
    </message>
    <message>
        <source>you have to select 1 file to refresh!</source>
        <translation>vous devez sélectionner 1 fichier à actualiser !</translation>
    </message>
    <message>
        <source>can&apos;t refresh more than 1 file!</source>
        <translation>impossible d&apos;actualiser plus d&apos;un fichier !</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Choose file to refresh</source>
        <translation>Choisissez le fichier à actualiser</translation>
    </message>
</context>
<context>
    <name>ReferenceViewerControl</name>
    <message>
        <source>caption_for_template %1</source>
        <translation>Modèle utilisé : %1</translation>
    </message>
    <message>
        <source>caption_for_page %1</source>
        <translation>Page utilisée : %1</translation>
    </message>
    <message>
        <source>This master is used in your site are you sure you want remove all references to this master ?</source>
        <translation>Ce modèle est utilisé dans votre site. Voulez-vous vraiment supprimer toutes les références à ce modèle ?</translation>
    </message>
    <message>
        <source>This page is used in your site are you sure you want remove all references to this page ?</source>
        <translation>Cette page est utilisée dans votre site. Voulez-vous vraiment supprimer toutes les références à cette page ?</translation>
    </message>
</context>
<context>
    <name>ResourcesPagesTreeView</name>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>Set as website home page</source>
        <translation>Définir comme page d&apos;accueil du site</translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation>Ajouter une nouvelle page</translation>
    </message>
    <message>
        <source>Add new template</source>
        <translation>Ajouter un nouveau modèle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>menu show element information</source>
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <source>warning_can_remove_folder_one_element_at_time</source>
        <translation>Un seul élément peut être supprimé à la fois.</translation>
    </message>
    <message>
        <source>Select one element only.</source>
        <translation>Sélectionnez un seul élément.</translation>
    </message>
    <message>
        <source>warning_cant_remove_folder_because_contains_sub_elements</source>
        <translation>Ce dossier ne peut pas être supprimé car il contient des éléments.</translation>
    </message>
    <message>
        <source>Delete the sub elements first.</source>
        <translation>Supprimez d&apos;abord les éléments qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Source file:%1</source>
        <translation>Fichier source :%1</translation>
    </message>
    <message>
        <source>Html file:%1</source>
        <translation>Fichier HTML :%1</translation>
    </message>
</context>
<context>
    <name>UISearchSettings</name>
    <message>
        <source>UISearchSettings</source>
        <translation>Paramètres de recherche</translation>
    </message>
    <message>
        <source>You have to refresh your website to correctly apply following indexation options</source>
        <translation>Vous devez actualiser votre site pour appliquer correctement les options d&apos;indexation suivantes</translation>
    </message>
    <message>
        <source>Enable photo album indexation</source>
        <translation>Activer l&apos;indexation des albums photo</translation>
    </message>
    <message>
        <source>Index images filename</source>
        <translation>Indexer le nom des fichiers images</translation>
    </message>
    <message>
        <source>No indexing  pages no linked by other pages</source>
        <translation>Ne pas indexer les pages qu&apos;aucune autre page ne lie</translation>
    </message>
</context>
<context>
    <name>WebProject</name>
    <message>
        <source>page_referenced_in_site</source>
        <translation>Cette page est utilisée par d&apos;autres pages ou modèles du site : supprimez ces liens avant de la supprimer.</translation>
    </message>
    <message>
        <source>The page %1 could not be saved.&lt;br&gt;%2</source>
        <translation>La page %1 n&apos;a pas pu être enregistrée.&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: %2.</source>
        <translation>La page %1 n&apos;a pas pu être ouverte : %2.</translation>
    </message>
    <message>
        <source>its file does not exist</source>
        <translation>son fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>its file is a link to a file that does not exist</source>
        <translation>son fichier est un lien vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>a folder stands where its file should be</source>
        <translation>un dossier se trouve à la place de son fichier</translation>
    </message>
    <message>
        <source>its file is not a regular file</source>
        <translation>son fichier n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its file is damaged (line %1, column %2)</source>
        <translation>son fichier est endommagé (ligne %1, colonne %2)</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>son fichier est endommagé</translation>
    </message>
    <message>
        <source>you are not allowed to read its file</source>
        <translation>vous n&apos;avez pas le droit de lire son fichier</translation>
    </message>
    <message>
        <source>%1, a link to %2</source>
        <translation>%1, un lien vers %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 est un lien vers %2, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>VrenkModuleGeneric</name>
    <message>
        <source>Show component in &apos;%1&apos;</source>
        <translation>Afficher le composant en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Mask component in &apos;%1&apos;</source>
        <translation>Masquer le composant en &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>menu_Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>menu_Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>toolbar_Save page</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip_Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>menu_Site properties</source>
        <translation>Propriétés du site</translation>
    </message>
    <message>
        <source>toolbar_Site properties</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>tooltip_Site properties</source>
        <translation>Ouvrir les propriétés du site</translation>
    </message>
    <message>
        <source>menu_Web space management</source>
        <translation>Gestion des espaces web</translation>
    </message>
    <message>
        <source>menu_Blogs comment management</source>
        <translation>Gestion des commentaires de blog</translation>
    </message>
    <message>
        <source>menu_Put web site as principal site</source>
        <translation>Définir comme site principal</translation>
    </message>
    <message>
        <source>menu_Refresh all website</source>
        <translation>Rafraîchir tout le site</translation>
    </message>
    <message>
        <source>menu_Page properties</source>
        <translation>Propriétés de la page</translation>
    </message>
    <message>
        <source>toolbar_Page props</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>tooltip_Page properties</source>
        <translation>Ouvrir les propriétés de la page</translation>
    </message>
    <message>
        <source>menu_Activate magnetic grid</source>
        <translation>Activer la grille magnétique</translation>
    </message>
    <message>
        <source>menu_Activate magnetism between elements</source>
        <translation>Activer le magnétisme entre les éléments</translation>
    </message>
    <message>
        <source>menu_Show normal</source>
        <translation>Fenêtre normale</translation>
    </message>
    <message>
        <source>menu_Show maximized</source>
        <translation>Fenêtre agrandie</translation>
    </message>
    <message>
        <source>menu_Application update</source>
        <translation>Mise à jour du programme</translation>
    </message>
    <message>
        <source>menu_Visit portal</source>
        <translation>Visiter le portail</translation>
    </message>
    <message>
        <source>menu_Images explorer</source>
        <translation>Explorateur d&apos;images</translation>
    </message>
    <message>
        <source>toolbar_Images explorer</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip_Images explorer</source>
        <translation>Ouvrir l&apos;explorateur d&apos;images</translation>
    </message>
    <message>
        <source>menu_File explorer</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>toolbar_File explorer</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>tooltip_File explorer</source>
        <translation>Ouvrir l&apos;explorateur de fichiers</translation>
    </message>
    <message>
        <source>menu_Test website</source>
        <translation>Tester le site</translation>
    </message>
    <message>
        <source>toolbar_Test website</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>tooltip_Test website</source>
        <translation>Prévisualiser le site dans le navigateur</translation>
    </message>
    <message>
        <source>menu_Publish Website</source>
        <translation>Publier le site</translation>
    </message>
    <message>
        <source>toolbar_Publish Website</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>tooltip_Publish Website</source>
        <translation>Publier le site</translation>
    </message>
    <message>
        <source>menu_Visit website</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>toolbar_Visit website</source>
        <translation>Visiter</translation>
    </message>
    <message>
        <source>tooltip_Visit website</source>
        <translation>Ouvrir le site publié dans le navigateur</translation>
    </message>
    <message>
        <source>menu_Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>New site</source>
        <translation>Nouveau site</translation>
    </message>
    <message>
        <source>Modify publishing information</source>
        <translation>Modifier les informations de publication</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom à 100 %</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;About Quorvastelle</source>
        <translation>&amp;À propos de Quorvastelle</translation>
    </message>
    <message>
        <source>Show Undo History</source>
        <translation>Afficher l&apos;historique des annulations</translation>
    </message>
    <message>
        <source>Back up website</source>
        <translation>Sauvegarder le site</translation>
    </message>
    <message>
        <source>Restore website</source>
        <translation>Restaurer le site</translation>
    </message>
    <message>
        <source>Import website</source>
        <translation>Importer un site</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Translator</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>add a component</source>
        <translation>ajouter un composant</translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Éditeur de thème</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Insertion</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Pages / Masters</source>
        <translation>Pages / Modèles</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Contribute to Quorvastelle</source>
        <translation>Contribuer à Quorvastelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>VrenkLinkDialog</name>
    <message>
        <source>Edit hyperlink</source>
        <translation>Modifier le lien hypertexte</translation>
    </message>
</context>
<context>
    <name>inspect_backgroundClass</name>
    <message>
        <source>inspect_backgroundClass</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Couleur(s)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Ombre portée</translation>
    </message>
</context>
<context>
    <name>inspect_hyperlinkClass</name>
    <message>
        <source>Form</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:Password is wrong,try again</source>
        <translation>Mot de passe incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Cette page est protégée
Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>ext-message:Click here to install flash plugin</source>
        <translation>Cliquez ici pour installer le module Flash</translation>
    </message>
    <message>
        <source>Preview mode:you can publish this site on Internet</source>
        <translation>Mode aperçu : vous pouvez publier ce site sur Internet</translation>
    </message>
</context>
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Page Under construction</source>
        <translation>Page en construction</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
</context>
<context>
    <name>UIBlogCommentsManager</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>See only messages of this blog</source>
        <translation>Voir uniquement les messages de ce blog</translation>
    </message>
    <message>
        <source>See all blogs messages</source>
        <translation>Voir les messages de tous les blogs</translation>
    </message>
    <message>
        <source>error blog access msg=%1 lineError=%2 columnerror=%3</source>
        <translation>Erreur d’accès au blog : %1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>error during operation code 1</source>
        <translation>Le script du blog a envoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>error retrieving comments</source>
        <translation>Les commentaires n’ont pas pu être récupérés.</translation>
    </message>
    <message>
        <source>Retry later.</source>
        <translation>Réessayez plus tard.</translation>
    </message>
    <message>
        <source>are you sure you want to delete these comments?</source>
        <translation>Voulez-vous vraiment supprimer ces commentaires ?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the comments will be permanently deleted.</source>
        <translation>Si vous cliquez sur « oui », les commentaires seront définitivement supprimés.</translation>
    </message>
    <message>
        <source>error deleting comment</source>
        <translation>Les commentaires n’ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>event processing, please wait</source>
        <translation>Une requête est en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Comments Manager</source>
        <translation>Gestion des commentaires</translation>
    </message>
    <message>
        <source>You can remove obsolete comments</source>
        <translation>Vous pouvez supprimer les commentaires obsolètes</translation>
    </message>
    <message>
        <source>column_IdArticle</source>
        <translation>Blog</translation>
    </message>
    <message>
        <source>column_created</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Delete checked comment(s)</source>
        <translation>Supprimer le(s) commentaire(s) coché(s)</translation>
    </message>
    <message>
        <source>The site&apos;s blog did not accept this site&apos;s moderation key. Publish the site again, then retry.</source>
        <translation>Le blog du site n’a pas accepté la clé de modération de ce site. Publiez de nouveau le site, puis réessayez.</translation>
    </message>
    <message>
        <source>The site&apos;s blog cannot read its comments at the moment.</source>
        <translation>Le blog du site ne peut pas lire ses commentaires pour le moment.</translation>
    </message>
    <message>
        <source>The site&apos;s blog could not save the change: its web space may be full.</source>
        <translation>Le blog du site n’a pas pu enregistrer la modification : son espace web est peut-être plein.</translation>
    </message>
    <message>
        <source>The site&apos;s blog script does not know this request. Publish the site again, then retry.</source>
        <translation>Le script du blog du site ne connaît pas cette requête. Publiez de nouveau le site, puis réessayez.</translation>
    </message>
    <message>
        <source>These blogs are full: they take no more comments. Delete comments to make room: %1</source>
        <translation>Ces blogs sont pleins : ils ne prennent plus de commentaires. Supprimez des commentaires pour faire de la place : %1</translation>
    </message>
    <message>
        <source>These blogs are nearly full: only a visitor&apos;s first comment will still be taken. Delete comments to make room: %1</source>
        <translation>Ces blogs sont presque pleins : seul le premier commentaire d’un visiteur sera encore accepté. Supprimez des commentaires pour faire de la place : %1</translation>
    </message>
    <message>
        <source>The web space cannot read the comments of these blogs, which take none until their file is repaired: %1</source>
        <translation>L’espace web ne peut pas lire les commentaires de ces blogs, qui n’en acceptent aucun tant que leur fichier n’est pas réparé : %1</translation>
    </message>
    <message>
        <source>a folder in place of its file</source>
        <translation>un dossier à la place de son fichier</translation>
    </message>
    <message>
        <source>a link in place of its file</source>
        <translation>un lien à la place de son fichier</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>son fichier est endommagé</translation>
    </message>
    <message>
        <source>its file cannot be read</source>
        <translation>son fichier est illisible</translation>
    </message>
</context>
<context>
    <name>HttpAuthenticationDlgClass</name>
    <message>
        <source>Http authentication</source>
        <translation>Authentification HTTP</translation>
    </message>
    <message>
        <source>Label authentication</source>
        <translation>Cette adresse demande un nom d’utilisateur et un mot de passe.</translation>
    </message>
</context>
<context>
    <name>UIChooseHost</name>
    <message>
        <source>Choose a host</source>
        <translation>Choisir un hébergeur</translation>
    </message>
    <message>
        <source>Choose the configuration type to be able to publish your site on Internet and made it visible to everybody.</source>
        <translation>Choisissez le type de configuration qui permet de publier votre site sur Internet et de le rendre visible de tous.</translation>
    </message>
    <message>
        <source>You need own the acces codes of your Web space to continue.</source>
        <translation>Vous avez besoin des codes d&apos;accès de votre espace web pour continuer.</translation>
    </message>
    <message>
        <source>AUTOMATIC CONFIGURATION</source>
        <translation>CONFIGURATION AUTOMATIQUE</translation>
    </message>
    <message>
        <source>Choose here your country and your ( integrate host from your prodiver or third party one).</source>
        <translation>Choisissez ici votre pays, puis votre hébergeur (celui de votre fournisseur d&apos;accès ou un autre).</translation>
    </message>
    <message>
        <source>MANUAL CONFIGURATION</source>
        <translation>CONFIGURATION MANUELLE</translation>
    </message>
    <message>
        <source>Ticks this box to configure yourself your publication parameters (if by example your provider is not available in the left part).</source>
        <translation>Cochez cette case pour régler vous-même vos paramètres de publication (par exemple si votre fournisseur n&apos;est pas proposé à gauche).</translation>
    </message>
    <message>
        <source>Display all hosts</source>
        <translation>Afficher tous les hébergeurs</translation>
    </message>
    <message>
        <source>combo_box_select your Internet host</source>
        <translation>Sélectionnez votre hébergeur Internet</translation>
    </message>
    <message>
        <source>Display name lumenhost</source>
        <translation>Lumenhost</translation>
    </message>
</context>
<context>
    <name>EditUserHosting</name>
    <message>
        <source>Web space</source>
        <translation>Espace web</translation>
    </message>
    <message>
        <source>The name of a web space cannot be empty.</source>
        <translation>Le nom d&apos;un espace web ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The hosting settings could not be saved in %1.</source>
        <translation>Les réglages d&apos;hébergement n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>VrenkDataMarketPlace</name>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
</context>
<context>
    <name>ProgressiveValuesEditor</name>
    <message>
        <source>Add a new value...</source>
        <translation>Ajouter une nouvelle valeur...</translation>
    </message>
    <message>
        <source>Edit the current value...</source>
        <translation>Modifier la valeur sélectionnée...</translation>
    </message>
    <message>
        <source>Remove the current value...</source>
        <translation>Supprimer la valeur sélectionnée...</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>Information...</translation>
    </message>
    <message>
        <source>An entry with the same value already exists.</source>
        <translation>Une entrée avec la même valeur existe déjà.</translation>
    </message>
    <message>
        <source>Please use another value entry.</source>
        <translation>Veuillez saisir une autre valeur.</translation>
    </message>
</context>
<context>
    <name>UIProgressiveValueEditor</name>
    <message>
        <source>If &lt;b&gt;total %1&lt;/b&gt; of the card is greater than</source>
        <translation>Si le &lt;b&gt;%1 total&lt;/b&gt; du panier est supérieur à</translation>
    </message>
    <message>
        <source>then shipping amount is</source>
        <translation>alors les frais de port sont de</translation>
    </message>
</context>
<context>
    <name>UIExtraShippingEdit</name>
    <message>
        <source>Edit extra shipping</source>
        <translation>Modifier les frais de port supplémentaires</translation>
    </message>
</context>
<context>
    <name>UIMarketOptions</name>
    <message>
        <source>Australian dollar</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Réal brésilien</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>Czech koruna</source>
        <translation>Couronne tchèque</translation>
    </message>
    <message>
        <source>Danish krone</source>
        <translation>Couronne danoise</translation>
    </message>
    <message>
        <source>Algerian dinar</source>
        <translation>Dinar algérien</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dollar de Hong Kong</translation>
    </message>
    <message>
        <source>Hungarian forint</source>
        <translation>Forint hongrois</translation>
    </message>
    <message>
        <source>Israeli new shekel</source>
        <translation>Nouveau shekel israélien</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso mexicain</translation>
    </message>
    <message>
        <source>Norwegian krone</source>
        <translation>Couronne norvégienne</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dollar néo-zélandais</translation>
    </message>
    <message>
        <source>Polish zloty</source>
        <translation>Zloty polonais</translation>
    </message>
    <message>
        <source>Swedish krona</source>
        <translation>Couronne suédoise</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dollar de Singapour</translation>
    </message>
    <message>
        <source>Tunisian dinar</source>
        <translation>Dinar tunisien</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>CFP franc</source>
        <translation>Franc CFP</translation>
    </message>
    <message>
        <source>price</source>
        <translation>prix</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>poids</translation>
    </message>
    <message>
        <source>Market Options</source>
        <translation>Options de la boutique</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Preferred Countries</source>
        <translation>Pays préférés</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Payment Form</source>
        <translation>Formulaire de paiement</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Devise :</translation>
    </message>
    <message>
        <source>Choose the payments you accept on your site</source>
        <translation>Choisissez les moyens de paiement acceptés sur votre site</translation>
    </message>
    <message>
        <source>Edit sale condition link</source>
        <translation>Modifier le lien des conditions de vente</translation>
    </message>
    <message>
        <source>You can define a link to your sale condition</source>
        <translation>Vous pouvez définir un lien vers vos conditions de vente</translation>
    </message>
    <message>
        <source>Notification email address</source>
        <translation>Adresse e-mail de notification</translation>
    </message>
    <message>
        <source>Send copy to buyer</source>
        <translation>Envoyer une copie à l&apos;acheteur</translation>
    </message>
    <message>
        <source>Choose countries list for payment</source>
        <translation>Choisissez les pays proposés pour le paiement</translation>
    </message>
    <message>
        <source>Top level list countries</source>
        <translation>Pays en tête de liste</translation>
    </message>
    <message>
        <source>Set as default selected country</source>
        <translation>Définir comme pays sélectionné par défaut</translation>
    </message>
    <message>
        <source>Reset the default country</source>
        <translation>Effacer le pays par défaut</translation>
    </message>
    <message>
        <source>Progressive shipping computation</source>
        <translation>Calcul progressif des frais de livraison</translation>
    </message>
    <message>
        <source>Extra shipping per country</source>
        <translation>Supplément de livraison par pays</translation>
    </message>
    <message>
        <source>Edit Shipping</source>
        <translation>Modifier la livraison</translation>
    </message>
    <message>
        <source>Weight unit:</source>
        <translation>Unité de poids :</translation>
    </message>
    <message>
        <source>Computation per price</source>
        <translation>Calcul selon le prix</translation>
    </message>
    <message>
        <source>Computation per weight</source>
        <translation>Calcul selon le poids</translation>
    </message>
    <message>
        <source>Customize taxes per countries</source>
        <translation>Personnaliser les taxes par pays</translation>
    </message>
    <message>
        <source>Edit Taxe</source>
        <translation>Modifier la taxe</translation>
    </message>
    <message>
        <source>Manage tax</source>
        <translation>Gestion de la taxe</translation>
    </message>
    <message>
        <source>No taxe</source>
        <translation>Pas de taxe</translation>
    </message>
    <message>
        <source>Included taxe</source>
        <translation>Taxe incluse</translation>
    </message>
    <message>
        <source>Extra taxe</source>
        <translation>Taxe en sus</translation>
    </message>
    <message>
        <source>Define fields included in your payment form</source>
        <translation>Définissez les champs de votre formulaire de paiement</translation>
    </message>
    <message>
        <source>Field is mandatory</source>
        <translation>Champ obligatoire</translation>
    </message>
    <message>
        <source>Use promotional codes</source>
        <translation>Utiliser des codes promotionnels</translation>
    </message>
    <message>
        <source>Edit promotional codes</source>
        <translation>Modifier les codes promotionnels</translation>
    </message>
    <message>
        <source>Use custom payment form</source>
        <translation>Utiliser un formulaire de paiement personnalisé</translation>
    </message>
    <message>
        <source>Edit payment form</source>
        <translation>Modifier le formulaire de paiement</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Load from default</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Add a new element</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Add a new shipping price</source>
        <translation>Ajouter un prix de livraison</translation>
    </message>
    <message>
        <source>Add a new shipping weight</source>
        <translation>Ajouter un poids de livraison</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Modifier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Remove selected element</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Move up selected element</source>
        <translation>Monter l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Move down selected element</source>
        <translation>Descendre l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Virement</translation>
    </message>
    <message>
        <source>Credit card via PayPal</source>
        <translation>Carte bancaire via PayPal</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Carte bancaire</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramme</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Paypal Payment is not available for currency %1</source>
        <translation>Le paiement PayPal n&apos;est pas disponible pour la devise %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Default selected country: %1</source>
        <translation>Pays sélectionné par défaut : %1</translation>
    </message>
    <message>
        <source>Default Taxe</source>
        <translation>Taxe par défaut</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Confirmation nécessaire...</translation>
    </message>
    <message>
        <source>One or more selected countries have not the same properties, continue anyway ?</source>
        <translation>Un ou plusieurs pays sélectionnés n&apos;ont pas les mêmes propriétés, continuer quand même ?</translation>
    </message>
    <message>
        <source>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applyied to all selected countries.</source>
        <translation>Non annule la modification ; sinon, si vous validez la fenêtre suivante, ses propriétés seront appliquées à tous les pays sélectionnés.</translation>
    </message>
    <message>
        <source>No default options...</source>
        <translation>Aucune option par défaut...</translation>
    </message>
    <message>
        <source>It seem you never save some default options.</source>
        <translation>Vous n&apos;avez encore enregistré aucune option par défaut.</translation>
    </message>
    <message>
        <source>You need at least call one time &apos;Save as default&apos; button to be able to use this feature.</source>
        <translation>Utilisez au moins une fois le bouton « Enregistrer par défaut » pour pouvoir utiliser cette fonction.</translation>
    </message>
    <message>
        <source>You succesfully save your default settings.</source>
        <translation>Vos réglages par défaut ont été enregistrés.</translation>
    </message>
    <message>
        <source>You will be able to import them from others web sites using the &apos;Load from default&apos; button.</source>
        <translation>Vous pourrez les importer dans vos autres sites avec le bouton « Charger les valeurs par défaut ».</translation>
    </message>
    <message>
        <source>Notification Email...</source>
        <translation>E-mail de notification...</translation>
    </message>
    <message>
        <source>The notification email address is not valid.</source>
        <translation>L&apos;adresse e-mail de notification n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Please fill correctly the notification email address.</source>
        <translation>Veuillez saisir correctement l&apos;adresse e-mail de notification.</translation>
    </message>
    <message>
        <source>The shop settings could not be saved to %1.</source>
        <translation>Les réglages de la boutique n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>lastname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>tva</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>fiscal_code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>UIPromotionalCodesOptions</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Global Percentage</source>
        <translation>Pourcentage global</translation>
    </message>
    <message>
        <source>Informations...</source>
        <translation>Informations...</translation>
    </message>
    <message>
        <source>The codes can&apos;t have the same name.</source>
        <translation>Les codes ne peuvent pas avoir le même nom.</translation>
    </message>
</context>
<context>
    <name>WysiwygVrenkScene</name>
    <message>
        <source>menu_lbl_transfert_languages_datas</source>
        <translation>Copier les données d&apos;une autre langue...</translation>
    </message>
    <message>
        <source>paste image</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Coller les éléments</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Coller le texte</translation>
    </message>
</context>
<context>
    <name>AsyncImageInsertion</name>
    <message>
        <source>Image import (%1)</source>
        <translation>Import d&apos;images (%1)</translation>
    </message>
    <message>
        <source>title paste image</source>
        <translation>Coller une image</translation>
    </message>
    <message>
        <source>choose format of image</source>
        <translation>Choisissez le format d&apos;enregistrement de l&apos;image :</translation>
    </message>
    <message>
        <source>format=%1 size=%2</source>
        <translation>&lt;br&gt;%1 : %2</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Load image (%1/%2) &apos;%3&apos;</source>
        <translation>Chargement de l&apos;image (%1/%2) « %3 »</translation>
    </message>
    <message>
        <source>Abort by user, %1 image loaded !</source>
        <translation>Arrêté par l&apos;utilisateur : %1 image(s) chargée(s).</translation>
    </message>
</context>
<context>
    <name>WysiwygTessalineView</name>
    <message>
        <source>Begin page</source>
        <translation>Ouverture de la page</translation>
    </message>
    <message>
        <source>Under Construction</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>msgbox_confirm_save_changes_before_change_page</source>
        <translation>La page a été modifiée. Enregistrer les modifications avant d&apos;ouvrir une autre page ?</translation>
    </message>
    <message>
        <source>msgbox_confirm_save_changes_before_close_site</source>
        <translation>La page a été modifiée. Enregistrer les modifications avant de fermer le site ?</translation>
    </message>
    <message>
        <source>If you click on &quot;No&quot;, your work will be lost</source>
        <translation>Si vous cliquez sur « Non », votre travail sera perdu</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_template %1</source>
        <translation>Voulez-vous vraiment supprimer le modèle %1 ?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_page %1</source>
        <translation>Voulez-vous vraiment supprimer la page %1 ?</translation>
    </message>
    <message>
        <source>Delete is irreversible.</source>
        <translation>La suppression est irréversible.</translation>
    </message>
    <message>
        <source>The page %1 cannot be read: %2.</source>
        <translation>La page %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>Its file is kept as it is: %1</source>
        <translation>Son fichier est conservé tel quel : %1</translation>
    </message>
    <message>
        <source>Nothing can be placed on this page until its file is mended or restored; the page list can also remove it. The rest of the site is saved, tested and published as usual, and what was published of this page stays on the server.</source>
        <translation>Rien ne peut être placé sur cette page tant que son fichier n&apos;est pas réparé ou restauré ; la liste des pages peut aussi la supprimer. Le reste du site est enregistré, testé et publié comme d&apos;habitude, et ce qui a été publié de cette page reste sur le serveur.</translation>
    </message>
    <message>
        <source>The page leaves the site. Its folder %1 and what it holds are kept in the pages folder, renamed %2.</source>
        <translation>La page quitte le site. Son dossier %1 et ce qu&apos;il contient sont conservés dans le dossier des pages, renommé %2.</translation>
    </message>
</context>
<context>
    <name>VrenkModuleImage</name>
    <message>
        <source>Image properties</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Double Click here to edit image</source>
        <translation>Double-cliquez ici pour modifier l&apos;image</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>VrenkModuleText</name>
    <message>
        <source>Text properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Double Click here to edit text</source>
        <translation>Double-cliquez ici pour modifier le texte</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>inspect_image_generalClass</name>
    <message>
        <source>inspect_image_generalClass</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Enable gif animation</source>
        <translation>Activer l&apos;animation GIF</translation>
    </message>
</context>
<context>
    <name>InspectorImage_general</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>Reflet</translation>
    </message>
</context>
<context>
    <name>WebSiteSynchronizationStatus</name>
    <message>
        <source>Element skipped, its name is not a plain relative path: %1</source>
        <translation>Élément ignoré, son nom n&apos;est pas un chemin relatif simple : %1</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>the server stopped answering</source>
        <translation>le serveur a cessé de répondre</translation>
    </message>
    <message>
        <source>Error when publishing</source>
        <translation>Erreur lors de la publication</translation>
    </message>
    <message>
        <source>Can&apos;t write the publication record %1</source>
        <translation>Impossible d&apos;écrire le relevé de publication %1</translation>
    </message>
    <message>
        <source>Error copying file %1</source>
        <translation>Erreur lors de la copie du fichier %1</translation>
    </message>
    <message>
        <source>The site has no key of its own to seal its publication record on the server with: nothing was sent</source>
        <translation>Le site n&apos;a pas de clé propre pour sceller son registre de publication sur le serveur : rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Can&apos;t seal the site&apos;s publication record</source>
        <translation>Impossible de sceller le registre de publication du site</translation>
    </message>
    <message>
        <source>Error removing file %1</source>
        <translation>Erreur lors de la suppression du fichier %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) that the site no longer has could not be removed and stay on the server; the next publication removes them: %1</source>
        <translation>
            <numerusform>%n fichier ou dossier que le site n&apos;a plus n&apos;a pas pu être supprimé et reste sur le serveur ; la prochaine publication le supprimera : %1</numerusform>
            <numerusform>%n fichiers ou dossiers que le site n&apos;a plus n&apos;ont pas pu être supprimés et restent sur le serveur ; la prochaine publication les supprimera : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not remove %1 from the server</source>
        <translation>Impossible de supprimer %1 du serveur</translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n file(s) or folder(s) from the server</source>
        <translation>
            <numerusform>Impossible de supprimer %n fichier ou dossier du serveur</numerusform>
            <numerusform>Impossible de supprimer %n fichiers ou dossiers du serveur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent or removed: %n file(s) of the site have a name the publication target cannot hold; rename them, then publish again: %1</source>
        <translation>
            <numerusform>Rien n&apos;a été envoyé ni supprimé : %n fichier du site porte un nom que la cible de publication ne peut pas contenir ; renommez-le, puis publiez à nouveau : %1</numerusform>
            <numerusform>Rien n&apos;a été envoyé ni supprimé : %n fichiers du site portent des noms que la cible de publication ne peut pas contenir ; renommez-les, puis publiez à nouveau : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The local publication folder is not valid: &quot;%1&quot;</source>
        <translation>Le dossier local de publication n&apos;est pas valide : « %1 »</translation>
    </message>
    <message>
        <source>Nothing was sent or removed. %1</source>
        <translation>Rien n&apos;a été envoyé ni supprimé. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more page(s) or picture(s) could not be built.</source>
        <translation>
            <numerusform>%n autre page ou image n&apos;a pas pu être générée.</numerusform>
            <numerusform>%n autres pages ou images n&apos;ont pas pu être générées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing file: %1</source>
        <translation>Fichier manquant : %1</translation>
    </message>
    <message>
        <source>Files linked from the site are missing: %1</source>
        <translation>Des fichiers liés depuis le site manquent : %1</translation>
    </message>
    <message>
        <source>Not published, their files cannot be read: %1</source>
        <translation>Non publiées, leurs fichiers ne peuvent pas être lus : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that the site no longer makes stay on the target.</source>
        <translation>
            <numerusform>%n fichier que le site ne produit plus reste sur la cible.</numerusform>
            <numerusform>%n fichiers que le site ne produit plus restent sur la cible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Already on the server: %1</source>
        <translation>Déjà sur le serveur : %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1 on the server</source>
        <translation>Impossible de lire %1 sur le serveur</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server, %1, is a folder: remove it to publish</source>
        <translation>Le registre de publication du site sur le serveur, %1, est un dossier : supprimez-le pour publier</translation>
    </message>
    <message>
        <source>This computer has no record of what it published on the server: every file is compared with the server.</source>
        <translation>Cet ordinateur ne garde aucune trace de ce qu&apos;il a publié sur le serveur : chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record is not on the server: every file is compared with the server.</source>
        <translation>Le registre de publication du site n&apos;est pas sur le serveur : chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>Every file is compared with the server.</source>
        <translation>Chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>The record this site was restored with could not be checked against the server: every file is compared with the server.</source>
        <translation>Le relevé avec lequel ce site a été restauré n&apos;a pas pu être vérifié sur le serveur : chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>The server was published to after the backup this site was restored from: every file is compared with the server.</source>
        <translation>Le serveur a reçu une publication après la sauvegarde dont ce site a été restauré : chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>This computer&apos;s last publication on the server did not finish: every file is compared with the server.</source>
        <translation>La dernière publication de cet ordinateur sur le serveur n&apos;est pas allée à son terme : chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>The server was published to from elsewhere since this computer published there last: every file is compared with the server.</source>
        <translation>Le serveur a reçu une publication venue d&apos;ailleurs depuis la dernière publication de cet ordinateur : chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message numerus="yes">
        <source>The server no longer holds %n file(s) that this computer published there last.</source>
        <translation>
            <numerusform>Le serveur ne contient plus %n fichier que cet ordinateur y a publié la dernière fois.</numerusform>
            <numerusform>Le serveur ne contient plus %n fichiers que cet ordinateur y a publiés la dernière fois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that the site no longer has stay on the server, their bytes not the ones the program sent there: %1</source>
        <translation>
            <numerusform>%n fichier que le site n&apos;a plus reste sur le serveur, ses octets n&apos;étant pas ceux que le programme y a envoyés : %1</numerusform>
            <numerusform>%n fichiers que le site n&apos;a plus restent sur le serveur, leurs octets n&apos;étant pas ceux que le programme y a envoyés : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that the site no longer has stay on the server, since nothing shows that the program sent them: %1</source>
        <translation>
            <numerusform>%n fichier que le site n&apos;a plus reste sur le serveur, rien ne montrant que le programme l&apos;y a envoyé : %1</numerusform>
            <numerusform>%n fichiers que le site n&apos;a plus restent sur le serveur, rien ne montrant que le programme les y a envoyés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t read the site&apos;s publication record on the server: %1</source>
        <translation>Impossible de lire le registre de publication du site sur le serveur : %1</translation>
    </message>
    <message>
        <source>Can&apos;t send the site&apos;s publication record to the server: %1</source>
        <translation>Impossible d&apos;envoyer au serveur le registre de publication du site : %1</translation>
    </message>
    <message>
        <source>Removed %1, the unfinished copy of the site&apos;s publication record that a publication cut short left on the server.</source>
        <translation>%1, la copie inachevée du registre de publication du site qu&apos;une publication interrompue avait laissée sur le serveur, a été supprimée.</translation>
    </message>
    <message>
        <source>Could not remove %1, the unfinished copy of the site&apos;s publication record that a publication cut short left on the server.</source>
        <translation>Impossible de supprimer %1, la copie inachevée du registre de publication du site qu&apos;une publication interrompue a laissée sur le serveur.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record is missing from the server: this computer&apos;s record tells which files the program sent there, and every file is compared with the server.</source>
        <translation>Le registre de publication du site manque sur le serveur : le relevé de cet ordinateur dit quels fichiers le programme y a envoyés, et chaque fichier est comparé avec le serveur.</translation>
    </message>
    <message>
        <source>The pages are online, but the site&apos;s publication record could not be stored on the server: %1. The next publication compares every file with the server.</source>
        <translation>Les pages sont en ligne, mais le registre de publication du site n&apos;a pas pu être déposé sur le serveur : %1. La prochaine publication compare chaque fichier avec le serveur.</translation>
    </message>
    <message>
        <source>Error removing file %1: %2</source>
        <translation>Erreur lors de la suppression du fichier %1 : %2</translation>
    </message>
    <message>
        <source>Nothing was sent or removed: the login to the server failed. %1</source>
        <translation>Rien n&apos;a été envoyé ni supprimé : la connexion au serveur a échoué. %1</translation>
    </message>
    <message>
        <source>The server stopped answering while %1 was being sent.</source>
        <translation>Le serveur a cessé de répondre pendant l&apos;envoi de %1.</translation>
    </message>
    <message>
        <source>The server stopped answering while %1 was being removed.</source>
        <translation>Le serveur a cessé de répondre pendant la suppression de %1.</translation>
    </message>
    <message>
        <source>The server did not answer at the login.</source>
        <translation>Le serveur n&apos;a pas répondu lors de la connexion.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Le serveur a cessé de répondre.</translation>
    </message>
    <message>
        <source>The publication was stopped before its end: what it did not send or remove goes with the next publication.</source>
        <translation>La publication a été arrêtée avant sa fin : ce qu&apos;elle n&apos;a pas envoyé ni supprimé part avec la prochaine publication.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
</context>
<context>
    <name>GlobalPageController</name>
    <message>
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>New template</source>
        <translation>Nouveau modèle</translation>
    </message>
</context>
<context>
    <name>WebPageSelectorControl</name>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Remove the current master</source>
        <translation>Supprimer le modèle courant</translation>
    </message>
    <message>
        <source>Remove the current page</source>
        <translation>Supprimer la page courante</translation>
    </message>
    <message>
        <source>are_you_sure_you_want_to_change_home_page</source>
        <translation>Voulez-vous vraiment changer la page d&apos;accueil ?</translation>
    </message>
    <message>
        <source>The selected page will be set as home page.</source>
        <translation>La page sélectionnée deviendra la page d&apos;accueil.</translation>
    </message>
</context>
<context>
    <name>RichTextWidget</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justifié</translation>
    </message>
    <message>
        <source>Create hyperlink</source>
        <translation>Créer un lien</translation>
    </message>
    <message>
        <source>Modify hyperlink</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Remove hyperlink</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>tooltip:Create new link</source>
        <translation>Faire du texte sélectionné un lien</translation>
    </message>
    <message>
        <source>tooltip:Modify a link</source>
        <translation>Modifier le lien sous le curseur</translation>
    </message>
    <message>
        <source>tooltip:Remove selected link</source>
        <translation>Supprimer le lien sous le curseur</translation>
    </message>
</context>
<context>
    <name>richtext_widgetClass</name>
    <message>
        <source>Alignment &amp; color</source>
        <translation>Alignement et couleur</translation>
    </message>
    <message>
        <source>Police &amp; layout</source>
        <translation>Police et mise en forme</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Lien hypertexte</translation>
    </message>
</context>
<context>
    <name>inspect_richtextClass</name>
    <message>
        <source>inspect_richtextClass</source>
        <translation>Mise en forme du texte</translation>
    </message>
</context>
<context>
    <name>UIPublisher</name>
    <message>
        <source>Publisher</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being published, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Votre site est en cours de publication, veuillez patienter...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being prepared, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Votre site est en cours de préparation, veuillez patienter...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>filename.ext</source>
        <translation>fichier.ext</translation>
    </message>
    <message>
        <source>Synchronization started</source>
        <translation>Synchronisation commencée</translation>
    </message>
    <message>
        <source>Generating website</source>
        <translation>Génération du site</translation>
    </message>
    <message>
        <source>Initializing files for publication</source>
        <translation>Préparation des fichiers à publier</translation>
    </message>
    <message>
        <source>Updating files</source>
        <translation>Mise à jour des fichiers</translation>
    </message>
    <message>
        <source>.Mac Connection Error</source>
        <translation>Erreur de connexion .Mac</translation>
    </message>
    <message>
        <source>Abort By User</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Success, Nothing To Update</source>
        <translation>Succès, rien à mettre à jour</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Sending File &apos;%1&apos;...</source>
        <translation>Envoi du fichier &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Deleting %1...%2</source>
        <translation>Suppression de %1...%2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message : %1</translation>
    </message>
    <message>
        <source>There is a problem connecting to your .Mac account. Please check in your system settings that you define your .Mac account.</source>
        <translation>La connexion à votre compte .Mac a échoué. Vérifiez dans les réglages de votre système que votre compte .Mac est défini.</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_user</source>
        <translation>&lt;b&gt;La publication a été interrompue à votre demande.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_timeout</source>
        <translation>&lt;b&gt;La publication a été interrompue : le serveur n&apos;a pas répondu à temps.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>synchro_finished size=%1</source>
        <translation>Publication terminée, %1 générés</translation>
    </message>
    <message>
        <source>you_can_preview_your_site</source>
        <translation>&lt;b&gt;Votre site est prêt à être prévisualisé.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>you_can_view_your_site at adress %1</source>
        <translation>&lt;b&gt;Votre site est publié.&lt;/b&gt;&lt;br&gt;Vous pouvez le voir à l&apos;adresse &lt;a href=&quot;web_site&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>your web site is already published and available at %1</source>
        <translation>&lt;b&gt;Votre site est déjà publié et disponible à l&apos;adresse &lt;a href=&quot;web_site&quot;&gt;%1&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>you can access your web site by %1 by clicking put as principal</source>
        <translation>Vous pouvez le rendre accessible à l&apos;adresse %1 en le définissant comme site principal</translation>
    </message>
    <message>
        <source>warning save your site, you can can&apos;t retrieve it from internet</source>
        <translation>Conservez une sauvegarde de votre projet : un site publié ne peut pas être récupéré depuis internet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your site is published.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Votre site est publié.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>It has no public address yet: enter it with Files &gt; Modify publishing information to visit it.</source>
        <translation>Il n’a pas encore d’adresse publique : indiquez-la avec Fichiers &gt; Modifier les informations de publication pour le visiter.</translation>
    </message>
    <message>
        <source>Published without these pages, whose files cannot be read: %1</source>
        <translation>Publié sans ces pages, dont les fichiers ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stopping the publication, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Arrêt de la publication, veuillez patienter...&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>UIWebSiteRedirector</name>
    <message>
        <source>Web Site Redirector</source>
        <translation>Redirection de site web</translation>
    </message>
    <message>
        <source>Web site redirector wizard.</source>
        <translation>Assistant de redirection de site web.</translation>
    </message>
    <message>
        <source>This wizard let you set a principal Web site on your web hoster in case you have more than one Web site.</source>
        <translation>Cet assistant vous permet de définir un site web principal chez votre hébergeur si vous avez plusieurs sites web.</translation>
    </message>
    <message>
        <source>Applying redirection...</source>
        <translation>Application de la redirection...</translation>
    </message>
    <message>
        <source>Confirmation requested...</source>
        <translation>Confirmation demandée...</translation>
    </message>
    <message>
        <source>Abort by user.</source>
        <translation>Interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>An error occurred, see details for more information.</source>
        <translation>Une erreur est survenue, voir les détails pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Redirection succesfully applied,&lt;br /&gt; click &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt; to access your Web site.</source>
        <translation>Redirection appliquée avec succès,&lt;br /&gt; cliquez &lt;a href=&quot;%1&quot;&gt;ici&lt;/a&gt; pour accéder à votre site web.</translation>
    </message>
</context>
<context>
    <name>WebSiteRedirectorThread</name>
    <message>
        <source>No valid VFS to use</source>
        <translation>Aucun système de fichiers utilisable</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Checking file exists %1...</source>
        <translation>Vérification de l&apos;existence de %1...</translation>
    </message>
    <message>
        <source>(exists)</source>
        <translation>(existe)</translation>
    </message>
    <message>
        <source>(not exists)</source>
        <translation>(n&apos;existe pas)</translation>
    </message>
    <message>
        <source>Requesting %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>File exists and has not been generated by Tessaline,
do you want to overwrite it ?</source>
        <translation>Le fichier existe et n&apos;a pas été généré par Tessaline,
voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>User cancel overwrite</source>
        <translation>Remplacement annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Envoi de %1...</translation>
    </message>
    <message>
        <source>Redirection apply succesfully</source>
        <translation>Redirection appliquée avec succès</translation>
    </message>
    <message>
        <source>Index url : %1</source>
        <translation>Adresse d&apos;accueil : %1</translation>
    </message>
    <message>
        <source>Task stopped</source>
        <translation>Tâche interrompue</translation>
    </message>
</context>
<context>
    <name>inspect_text_generalClass</name>
    <message>
        <source>inspect_text_generalClass</source>
        <translation>Réglages du texte</translation>
    </message>
    <message>
        <source>Text scrolling</source>
        <translation>Défilement du texte</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Links apparence</source>
        <translation>Apparence des liens</translation>
    </message>
    <message>
        <source>Link style over</source>
        <translation>Lien sous la souris</translation>
    </message>
    <message>
        <source>Link style</source>
        <translation>Style des liens</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Masquer automatiquement</translation>
    </message>
    <message>
        <source>Optimize text layout</source>
        <translation>Optimiser la mise en page</translation>
    </message>
    <message>
        <source>(text won&apos;t be selectable)</source>
        <translation>(texte non sélectionnable)</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
</context>
<context>
    <name>InspectorText_general</name>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
</context>
<context>
    <name>inspect_text_blogClass</name>
    <message>
        <source>inspect_text_blogClass</source>
        <translation>Blog</translation>
    </message>
    <message>
        <source>Active blog</source>
        <translation>Activer le blog</translation>
    </message>
    <message>
        <source>Blog Button</source>
        <translation>Bouton du blog</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Blog id</source>
        <translation>Identifiant du blog</translation>
    </message>
    <message>
        <source>Description blog ID</source>
        <translation>Le site range les messages du blog sous cet identifiant : les textes qui le partagent affichent les mêmes messages.</translation>
    </message>
    <message>
        <source>Message Form</source>
        <translation>Formulaire de message</translation>
    </message>
    <message>
        <source>Display url field</source>
        <translation>Demander une adresse web</translation>
    </message>
    <message>
        <source>Blog messages</source>
        <translation>Messages du blog</translation>
    </message>
    <message>
        <source>Messages management</source>
        <translation>Gérer les messages</translation>
    </message>
</context>
<context>
    <name>NewUserDlgClass</name>
    <message>
        <source>title : New user creation</source>
        <translation>Nouvel espace Web</translation>
    </message>
    <message>
        <source>Type user name below</source>
        <translation>Tapez ci-dessous le nom du nouvel espace Web.</translation>
    </message>
</context>
<context>
    <name>NewUserDlg</name>
    <message>
        <source>name is not valid</source>
        <translation>Ce nom n’est pas valide.</translation>
    </message>
    <message>
        <source>Connexion name already exists !</source>
        <translation>Un espace Web de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>A web space name can hold letters, digits and the signs - _ . @ only (no spaces).</source>
        <translation>Un nom d’espace web ne peut contenir que des lettres, des chiffres et les signes - _ . @ (pas d’espace).</translation>
    </message>
</context>
<context>
    <name>UIWebSiteProperties</name>
    <message>
        <source>The FTP server of this web space has protected the login with TLS. Without TLS, your password and your files travel unprotected: anyone on the way can read them and take the password.

Let the login go without TLS when the server does not offer it?</source>
        <translation>Le serveur FTP de cet espace web a protégé l&apos;identification par TLS. Sans TLS, votre mot de passe et vos fichiers circulent sans protection : n&apos;importe qui sur le chemin peut les lire et prendre le mot de passe.

Laisser l&apos;identification se faire sans TLS quand le serveur ne l&apos;offre pas ?</translation>
    </message>
    <message>
        <source>FTP without TLS</source>
        <translation>FTP sans TLS</translation>
    </message>
    <message>
        <source>FTP without TLS...</source>
        <translation>FTP sans TLS...</translation>
    </message>
    <message>
        <source>Server certificate...</source>
        <translation>Certificat du serveur...</translation>
    </message>
    <message>
        <source>The FTP server is known by the certificate with the SHA-256 fingerprint %1</source>
        <translation>Le serveur FTP est connu par le certificat d&apos;empreinte SHA-256 %1</translation>
    </message>
    <message>
        <source>The FTP server of this web space is known by its certificate, whose SHA-256 fingerprint is
%1

The password is sent only to a server that presents it, or a certificate that verifies for the server&apos;s name. Forget it, so that the next connection takes the certificate it finds? The login still goes over TLS only.</source>
        <translation>Le serveur FTP de cet espace web est connu par son certificat, dont l&apos;empreinte SHA-256 est
%1

Le mot de passe n&apos;est envoyé qu&apos;à un serveur qui le présente, ou un certificat valide pour le nom du serveur. L&apos;oublier, pour que la prochaine connexion accepte le certificat qu&apos;elle trouvera ? L&apos;identification passera toujours par TLS seulement.</translation>
    </message>
    <message>
        <source>Server certificate</source>
        <translation>Certificat du serveur</translation>
    </message>
    <message>
        <source>name is not valid</source>
        <translation>Ce nom n’est pas valide.</translation>
    </message>
    <message>
        <source>Connexion name already exists !</source>
        <translation>Un espace Web de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Web space properties</source>
        <translation>Propriétés de l’espace Web</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Multisite Management</source>
        <translation>Gestion de plusieurs sites</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courrier</translation>
    </message>
    <message>
        <source>Public Internet Address :</source>
        <translation>Adresse Internet publique :</translation>
    </message>
    <message>
        <source>Current host :</source>
        <translation>Hébergeur actuel :</translation>
    </message>
    <message>
        <source>Choose a new host</source>
        <translation>Choisir un autre hébergeur</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Tessaline Web space name :</source>
        <translation>Nom de l’espace Web Quorvastelle :</translation>
    </message>
    <message>
        <source>Write here your personnal informations so you can publish your site in your Web space.</source>
        <translation>Saisissez ici vos informations personnelles pour publier votre site dans votre espace Web.</translation>
    </message>
    <message>
        <source>If you don&apos;t own identifiers, activate a Web space or contact your Web space provider.</source>
        <translation>Si vous n’avez pas d’identifiants, activez un espace Web ou contactez votre hébergeur.</translation>
    </message>
    <message>
        <source>Host (FTP server) :</source>
        <translation>Hôte (serveur FTP) :</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Mode passif</translation>
    </message>
    <message>
        <source>Login :</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>You can test your Web space access via Tessaline using the &quot;Test Connection&quot; button.</source>
        <translation>Vous pouvez tester l’accès à votre espace Web depuis Quorvastelle avec le bouton « Tester la connexion ».</translation>
    </message>
    <message>
        <source>Imposed Url :</source>
        <translation>Adresse imposée :</translation>
    </message>
    <message>
        <source>Your site will be visible to this Internet address. This address is imposed by your provider.</source>
        <translation>Votre site sera visible à cette adresse Internet, imposée par votre hébergeur.</translation>
    </message>
    <message>
        <source>Remote FTP Folder :</source>
        <translation>Dossier FTP distant :</translation>
    </message>
    <message>
        <source>Search a remote folder</source>
        <translation>Rechercher un dossier distant</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Buy more...</source>
        <translation>Acheter plus...</translation>
    </message>
    <message>
        <source>Retreiving your .Mac informations...</source>
        <translation>Récupération des informations de votre disque distant...</translation>
    </message>
    <message>
        <source>iDisk Storage :</source>
        <translation>Stockage du disque distant :</translation>
    </message>
    <message>
        <source>Used :</source>
        <translation>Utilisé :</translation>
    </message>
    <message>
        <source>Capacity :</source>
        <translation>Capacité :</translation>
    </message>
    <message>
        <source>Days Left :</source>
        <translation>Jours restants :</translation>
    </message>
    <message>
        <source>This is the affiliate information put a global message there to explain what is the affiliate case.</source>
        <translation>Ce compte doit être activé auprès du service avant qu’un site puisse y être publié.</translation>
    </message>
    <message>
        <source>Affiliate...</source>
        <translation>Activer...</translation>
    </message>
    <message>
        <source>Define here adress of your site by typing subfolder name</source>
        <translation>Définissez ici l’adresse de votre site en saisissant un nom de sous-dossier</translation>
    </message>
    <message>
        <source>Enable subfolders / multisite</source>
        <translation>Activer les sous-dossiers / plusieurs sites</translation>
    </message>
    <message>
        <source>Web site count :</source>
        <translation>Nombre de sites Web :</translation>
    </message>
    <message>
        <source>Sub folder name :</source>
        <translation>Nom du sous-dossier :</translation>
    </message>
    <message>
        <source>The sequence (x) will be replaced by a number matching your site
This sequence is mandatory if you put more than one website on this web space</source>
        <translation>La séquence (x) sera remplacée par le numéro de chaque site.
Elle est obligatoire si vous placez plus d’un site Web dans cet espace Web.</translation>
    </message>
    <message>
        <source>You can create up to 10 sites on a same Web space.</source>
        <translation>Vous pouvez créer jusqu’à 10 sites dans un même espace Web.</translation>
    </message>
    <message>
        <source>Manage your Web space database.</source>
        <translation>Gérez la base de données de votre espace Web.</translation>
    </message>
    <message>
        <source>The database aviability on some providers allow to benefits advanced services (Blogs, etc.)</source>
        <translation>Lorsque votre hébergeur propose une base de données, des services avancés (blogs, etc.) deviennent disponibles.</translation>
    </message>
    <message>
        <source>Enable SQL</source>
        <translation>Activer SQL</translation>
    </message>
    <message>
        <source>SQL Host :</source>
        <translation>Hôte SQL :</translation>
    </message>
    <message>
        <source>SQL Database :</source>
        <translation>Base SQL :</translation>
    </message>
    <message>
        <source>SQL Login :</source>
        <translation>Identifiant SQL :</translation>
    </message>
    <message>
        <source>SQL Password :</source>
        <translation>Mot de passe SQL :</translation>
    </message>
    <message>
        <source>Protect the SQL scripts with a htaccess file.</source>
        <translation>Protéger les scripts SQL par un fichier .htaccess.</translation>
    </message>
    <message>
        <source>Manage your Web mail properties.</source>
        <translation>Gérez les réglages de courrier de votre site.</translation>
    </message>
    <message>
        <source>Enable custom mail function</source>
        <translation>Activer une fonction d’envoi personnalisée</translation>
    </message>
    <message>
        <source>The mail function on your hoster can be unavailable, we offer you to create your own mail function.
It&apos;s used by the contact form and the E-Market object.</source>
        <translation>La fonction d’envoi de courrier de votre hébergeur peut être indisponible : vous pouvez écrire la vôtre ici.
Elle sert au formulaire de contact et à la boutique.</translation>
    </message>
    <message>
        <source>Mail encoding</source>
        <translation>Encodage du courrier</translation>
    </message>
    <message>
        <source>latin encoding</source>
        <translation>Latin-1 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>utf8 encoding</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Your Tessaline site on your .MobileMe space</source>
        <translation>Votre site Quorvastelle sur votre disque distant</translation>
    </message>
    <message>
        <source>All your Tessaline site&apos;s informations on your .MobileMe space</source>
        <translation>Toutes les informations de votre site Quorvastelle sur votre disque distant</translation>
    </message>
    <message>
        <source>Need affiliate title</source>
        <translation>Compte à activer</translation>
    </message>
    <message>
        <source>Need affiliate small informations</source>
        <translation>Votre compte de disque distant doit être activé avant que vous puissiez y publier.</translation>
    </message>
    <message>
        <source>are you sure you want to change hosting ?</source>
        <translation>Voulez-vous vraiment changer d’hébergeur ? Les réglages d’hébergement de cet espace Web reprennent leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>login is not valid</source>
        <translation>Cet identifiant n’est pas valide.</translation>
    </message>
    <message>
        <source>login is not valid sample=%1</source>
        <translation>Cet identifiant n’est pas valide (exemple : %1).</translation>
    </message>
    <message>
        <source>login is not valid, can&apos;t be terminated by %1</source>
        <translation>Cet identifiant n’est pas valide : il ne peut pas se terminer par %1.</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email Wanadoo principale</source>
        <translation>Ceci est votre identifiant de connexion chez ce fournisseur : saisissez plutôt votre adresse e-mail principale chez lui.</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse email FREE principale</source>
        <translation>Ceci est votre identifiant de connexion chez ce fournisseur : saisissez plutôt le début de votre adresse e-mail principale chez lui (avant le @).</translation>
    </message>
    <message>
        <source>arroba is forbidden in login</source>
        <translation>L’identifiant ne peut pas contenir « @ ».</translation>
    </message>
    <message>
        <source>adress is not valid, can&apos;t contains %1</source>
        <translation>Cette adresse n’est pas valide : elle ne peut pas contenir %1.</translation>
    </message>
    <message>
        <source>please type adress</source>
        <translation>saisissez votre adresse</translation>
    </message>
    <message>
        <source>An error occur while trying to get your .MobileMe informations :
%1</source>
        <translation>Une erreur est survenue en lisant les informations de votre compte de disque distant :
%1</translation>
    </message>
    <message>
        <source>This .MobileMe account seem to not have iDisk capability.</source>
        <translation>Ce compte ne semble pas comprendre de disque distant.</translation>
    </message>
    <message>
        <source>The public address &quot;%1&quot; names no site. Enter the address where visitors find your site, such as http://www.example.com.</source>
        <translation>L&apos;adresse publique « %1 » ne désigne aucun site. Entrez l&apos;adresse où les visiteurs trouvent votre site, par exemple http://www.example.com.</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlgClass</name>
    <message>
        <source>UsersChoiceDlg</source>
        <translation>Espaces Web</translation>
    </message>
    <message>
        <source>Modify publishing information</source>
        <translation>Modifier les informations de publication</translation>
    </message>
    <message>
        <source>Click on this button to fill the neccessaries informations for the publication of your current webspace.</source>
        <translation>Cliquez sur ce bouton pour renseigner les informations nécessaires à la publication de votre espace Web.</translation>
    </message>
    <message>
        <source>Welcome to Tessaline</source>
        <translation>Bienvenue dans Quorvastelle</translation>
    </message>
    <message>
        <source>Please choose your webspace.</source>
        <translation>Veuillez choisir votre espace Web.</translation>
    </message>
    <message>
        <source>Tessaline has detected Tessaline v2 websites
Click here to migrate them</source>
        <translation>Des sites de la version 2 ont été trouvés.
Cliquez ici pour les reprendre.</translation>
    </message>
    <message>
        <source>Migrate v2 sites</source>
        <translation>Reprendre les sites de la version 2</translation>
    </message>
    <message>
        <source>Before creating your Web site you need to create a Web space. Push the button and let it guide you !</source>
        <translation>Avant de créer votre site Web, il vous faut un espace Web. Cliquez sur le bouton et laissez-vous guider !</translation>
    </message>
    <message>
        <source>Create a new Web space</source>
        <translation>Créer un nouvel espace Web</translation>
    </message>
    <message>
        <source>Tooltip:Create new connexion</source>
        <translation>Créer un nouvel espace Web</translation>
    </message>
    <message>
        <source>Click on this button to create a new Web space. You can create several sites in a same Web space.</source>
        <translation>Cliquez sur ce bouton pour créer un nouvel espace Web. Un espace Web peut contenir plusieurs sites.</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlg</name>
    <message>
        <source>Click on this button to create a new Web space. You can create several sites in a same Web space.</source>
        <translation>Cliquez sur ce bouton pour créer un nouvel espace Web. Un espace Web peut contenir plusieurs sites.</translation>
    </message>
    <message>
        <source>Remove current webspace</source>
        <translation>Supprimer l’espace Web courant</translation>
    </message>
    <message>
        <source>Can&apos;t found user webspace configuration</source>
        <translation>La configuration de cet espace Web est introuvable.</translation>
    </message>
    <message>
        <source>no write access on user path %1</source>
        <translation>Le dossier de données %1 n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Choose a new empty data folder</source>
        <translation>Choisissez un nouveau dossier de données vide.</translation>
    </message>
    <message>
        <source>The web space %1 could not be saved in %2.</source>
        <translation>L’espace Web %1 n’a pas pu être enregistré dans %2.</translation>
    </message>
    <message>
        <source>The web space %1 could not be renamed %2 in %3.</source>
        <translation>L’espace Web %1 n’a pas pu être renommé %2 dans %3.</translation>
    </message>
    <message>
        <source>All Tessaline v2 files will be copied to a new v3 folder
V2 folder won&apos;t be changed</source>
        <translation>Tous les fichiers de la version 2 seront copiés dans un nouveau dossier de la version 3.
Le dossier de la version 2 ne sera pas modifié.</translation>
    </message>
    <message>
        <source>The copy of the version 2 files was stopped or failed: nothing has been migrated.</source>
        <translation>La copie des fichiers de la version 2 a été interrompue ou a échoué : rien n’a été migré.</translation>
    </message>
    <message>
        <source>%1 already holds entries of these names; the copies from version 2 stay in %2:
%3</source>
        <translation>%1 contient déjà des éléments de ces noms ; leurs copies de la version 2 restent dans %2 :
%3</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>Choose a global data folder</source>
        <translation>Choisissez un dossier de données</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>taille d&apos;origine</translation>
    </message>
    <message>
        <source>Choose a file to open</source>
        <translation>Choisissez un fichier à ouvrir</translation>
    </message>
    <message>
        <source>executable_browser_program</source>
        <translation>Programme du navigateur web</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Choose another Web spaces folder.</source>
        <translation>Choisissez un autre dossier pour les espaces Web.</translation>
    </message>
</context>
<context>
    <name>UIRemoveUserConfirmation</name>
    <message>
        <source>Tessaline Web spaces management</source>
        <translation>Gestion des espaces Web</translation>
    </message>
    <message>
        <source>Are you sure you want no longer use this Web space ?</source>
        <translation>Voulez-vous vraiment ne plus utiliser cet espace Web ?</translation>
    </message>
    <message>
        <source>The folder &quot;&lt;b&gt;%1&lt;/b&gt;&quot; will be rename &quot;&lt;b&gt;%2&lt;/b&gt;&quot; at this location :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it manually)</source>
        <translation>Le dossier « &lt;b&gt;%1&lt;/b&gt; » sera renommé « &lt;b&gt;%2&lt;/b&gt; » à cet emplacement :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(Vous pourrez ensuite le supprimer vous-même)</translation>
    </message>
    <message>
        <source>I want to delete</source>
        <translation>Je veux le supprimer</translation>
    </message>
</context>
<context>
    <name>WebSiteChooserDlgClass</name>
    <message>
        <source>You can here choose a Web site model from those examples. You can choose an empty site too so you can create your Internet site from scratch.</source>
        <translation>Choisissez un modèle pour votre site Web parmi ces exemples, ou le site vide pour partir de zéro.</translation>
    </message>
    <message>
        <source>The pictures and texts of a model are there to be replaced: put your own in their place, page by page.</source>
        <translation>Les images et les textes d’un modèle sont là pour être remplacés : mettez les vôtres à leur place, page par page.</translation>
    </message>
    <message>
        <source>tab:projects</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderThread</name>
    <message>
        <source>Load page %1 of %2</source>
        <translation>Chargement de la page %1 sur %2</translation>
    </message>
    <message>
        <source>Update references of project</source>
        <translation>Mise à jour des références du projet</translation>
    </message>
    <message>
        <source>Refresh project</source>
        <translation>Rafraîchissement du projet</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderDialog</name>
    <message>
        <source>Loading in progress...</source>
        <translation>Chargement en cours...</translation>
    </message>
</context>
<context>
    <name>AppVersionManager</name>
    <message>
        <source>Searching available updates.</source>
        <translation>Recherche des mises à jour disponibles.</translation>
    </message>
    <message>
        <source>Can&apos;t contact update server !</source>
        <translation>Impossible de contacter le serveur de mises à jour !</translation>
    </message>
    <message>
        <source>A new version is available (%1).
Click on &quot;Details&quot; for more informations.</source>
        <translation>Une nouvelle version est disponible (%1).
Cliquez sur « Détails » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>You own the last version of tessaline!</source>
        <translation>Vous possédez la dernière version de Quorvastelle !</translation>
    </message>
</context>
<context>
    <name>UIUpdate</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Can&apos;t get the changes file.</source>
        <translation>Impossible d&apos;obtenir la liste des changements.</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Vérification des mises à jour</translation>
    </message>
    <message>
        <source>Tessaline update</source>
        <translation>Mise à jour de Quorvastelle</translation>
    </message>
    <message>
        <source>When an update is reported, you can download and install it to enjoy the last patchs. Install an update will not cause workspace losts.</source>
        <translation>Quand une mise à jour est signalée, vous pouvez la télécharger et l&apos;installer pour profiter des dernières corrections. Installer une mise à jour ne fait rien perdre de vos espaces web.</translation>
    </message>
</context>
<context>
    <name>AsyncConnectionTest</name>
    <message>
        <source>Stop Test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>There is no possible VFS for your configuration, cancelled.</source>
        <translation>Votre configuration ne permet aucune cible de publication ; test annulé.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to host.</source>
        <translation>Impossible de se connecter à l&apos;hébergeur.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Arrêté par l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>UIWebSiteAdvancedProperties</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Local Publication</source>
        <translation>Publication locale</translation>
    </message>
    <message>
        <source>If you have security problem, you can choose to publish locally and then upload the files yourself. For so choose a target path.</source>
        <translation>En cas de problème de sécurité, vous pouvez publier localement puis envoyer les fichiers vous-même. Pour cela, choisissez un dossier cible.</translation>
    </message>
    <message>
        <source>Publish Locally</source>
        <translation>Publier localement</translation>
    </message>
    <message>
        <source>Local Path :</source>
        <translation>Dossier local :</translation>
    </message>
    <message>
        <source>Choose a path to put your web site</source>
        <translation>Choisissez le dossier où placer votre site web</translation>
    </message>
    <message>
        <source>This path doesn&apos;t exists</source>
        <translation>Ce dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Please correct the path and retry.</source>
        <translation>Corrigez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>This path is not valid</source>
        <translation>Ce dossier n&apos;est pas valable</translation>
    </message>
    <message>
        <source>Please choose another one and retry.</source>
        <translation>Choisissez-en un autre et réessayez.</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Magnetic Grid</source>
        <translation>Grille magnétique</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Application skin</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Change Web spaces folder</source>
        <translation>Changer le dossier des espaces Web</translation>
    </message>
    <message>
        <source>Choose a new Web space folder (reserved for experts)</source>
        <translation>Choisissez un nouveau dossier pour les espaces Web (réservé aux experts)</translation>
    </message>
    <message>
        <source>Images sizes and quality</source>
        <translation>Taille et qualité des images</translation>
    </message>
    <message>
        <source>Image default compresssion</source>
        <translation>Compression des images par défaut</translation>
    </message>
    <message>
        <source>Max size of images in image manager</source>
        <translation>Taille maximale des images importées</translation>
    </message>
    <message>
        <source>Tessaline allow you to drag and drop image from severals way. You can define here how to handle them.</source>
        <translation>Quorvastelle vous permet de glisser-déposer des images depuis plusieurs endroits. Choisissez ici comment les traiter.</translation>
    </message>
    <message>
        <source>Always show choice dialog.</source>
        <translation>Toujours demander comment traiter l&apos;image.</translation>
    </message>
    <message>
        <source>is default navigator</source>
        <translation>Utiliser le navigateur web par défaut</translation>
    </message>
    <message>
        <source>Manage flash security file for preview visualisation</source>
        <translation>Gérer le fichier de sécurité Flash pour les aperçus</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Spell Checker</source>
        <translation>Correcteur orthographique</translation>
    </message>
    <message>
        <source>Enable the spell checker</source>
        <translation>Activer le correcteur orthographique</translation>
    </message>
    <message>
        <source>Enable Magnetic Grid</source>
        <translation>Activer la grille magnétique</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Attraction between components</source>
        <translation>Attraction entre les composants</translation>
    </message>
    <message>
        <source>Text vectorisation</source>
        <translation>Vectorisation des textes</translation>
    </message>
    <message>
        <source>Set recommended settings</source>
        <translation>Utiliser les réglages recommandés</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>Tickness:</source>
        <translation>Épaisseur :</translation>
    </message>
</context>
<context>
    <name>UIAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Design web sites page by page on a free-form canvas and publish them by FTP.</source>
        <translation>Concevez des sites web page par page sur une surface libre et publiez-les par FTP.</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>TessalineHelp</name>
    <message>
        <source>The help system will not be available.</source>
        <translation>L&apos;aide ne sera pas disponible.</translation>
    </message>
</context>
<context>
    <name>VrenkModuleColorZone</name>
    <message>
        <source>Color zone properties</source>
        <translation>Propriétés de la zone de couleur</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Zone de couleur</translation>
    </message>
</context>
<context>
    <name>VrenkModuleForm</name>
    <message>
        <source>Component Name</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Form properties</source>
        <translation>Propriétés du formulaire</translation>
    </message>
    <message>
        <source>Sample field %1</source>
        <translation>Champ exemple %1</translation>
    </message>
    <message>
        <source>Sample list val %1</source>
        <translation>Valeur exemple %1</translation>
    </message>
    <message>
        <source>Sample mail title</source>
        <translation>Message du formulaire du site</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>validation:Field can&apos;t be empty</source>
        <translation>Ce champ ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>GenericWebPagePickerControlClass</name>
    <message>
        <source>Choose a master</source>
        <translation>Choisir un modèle</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidgetClass</name>
    <message>
        <source>title_bg</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>workspace_title</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>label_width</source>
        <translation>Largeur (pixels) :</translation>
    </message>
    <message>
        <source>label_height</source>
        <translation>Hauteur (pixels) :</translation>
    </message>
    <message>
        <source>checkbox_centered</source>
        <translation>Centrer la page dans la fenêtre du navigateur</translation>
    </message>
    <message>
        <source>footer_page_title</source>
        <translation>Page de pied</translation>
    </message>
    <message>
        <source>decription_footer</source>
        <translation>Le contenu du modèle choisi est ajouté en bas de cette page.</translation>
    </message>
    <message>
        <source>choose_footer_page</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>remove_footer_page</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlgClass</name>
    <message>
        <source>WebPagePropertiesDlg</source>
        <translation>Propriétés de la page</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Referencement</source>
        <translation>Référencement</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Use template</source>
        <translation>Utiliser un modèle</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>default page title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>You can protect the acces to this page by ticking the case below. You need to set a password in the menu &quot;Web site&quot; and &quot;Web site Properties&quot;.</source>
        <translation>Vous pouvez protéger l&apos;accès à cette page en cochant la case ci-dessous. Le mot de passe se définit dans le menu « Site web », « Propriétés du site web ».</translation>
    </message>
    <message>
        <source>page is protected</source>
        <translation>Cette page est protégée</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOTE&lt;/b&gt;: This protection is not really efficace again persons having Web development knowledges. A &quot;server side&quot; protection is more sure (ask your hosting provider for more informations).</source>
        <translation>&lt;b&gt;NOTE&lt;/b&gt; : cette protection n&apos;arrête pas les personnes qui connaissent le développement web. Une protection sur le serveur est plus sûre (renseignez-vous auprès de votre hébergeur).</translation>
    </message>
    <message>
        <source>Activate multilangage properties on this page</source>
        <translation>Donner à cette page des textes dans chaque langue</translation>
    </message>
    <message>
        <source>Code HTML</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>Code ajouté dans l&apos;en-tête de la page :</translation>
    </message>
    <message>
        <source>Page name descriptio</source>
        <translation>Nom des fichiers de la page (5 à 15 lettres, chiffres, « - » ou « _ », commençant par une lettre ; vide pour le nom par défaut) :</translation>
    </message>
    <message>
        <source>Attention, it remain to you to check that the name is not already used</source>
        <translation>Vérifiez qu&apos;aucune autre page n&apos;utilise ce nom.</translation>
    </message>
    <message>
        <source>Under construction gb</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>If this page is not finished yet, you can check the box below to set it &quot;Under Construction&quot;. This will show a remember note in the top left view.</source>
        <translation>Si cette page n&apos;est pas terminée, cochez la case ci-dessous pour la marquer « En construction ». Un rappel s&apos;affiche alors en haut à gauche.</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>En construction</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlg</name>
    <message>
        <source>you have to choose a template</source>
        <translation>Vous devez choisir un modèle.</translation>
    </message>
    <message>
        <source>Page name has %1-%2 characters</source>
        <translation>Le nom de la page compte de %1 à %2 caractères.</translation>
    </message>
    <message>
        <source>Page name is not valid</source>
        <translation>Le nom de la page n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>VrenkModuleDynMenu</name>
    <message>
        <source>sample_menu %1</source>
        <translation>Menu %1</translation>
    </message>
    <message>
        <source>sample_sub_menu %1</source>
        <translation>Sous-menu %1</translation>
    </message>
    <message>
        <source>DynMenu properties</source>
        <translation>Propriétés du menu</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>VrenkModuleButton</name>
    <message>
        <source>Sample text</source>
        <translation>Texte exemple</translation>
    </message>
    <message>
        <source>Button properties</source>
        <translation>Propriétés du bouton</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Bouton</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Source is empty</source>
        <translation>La source est vide</translation>
    </message>
    <message>
        <source>Target is empty</source>
        <translation>La destination est vide</translation>
    </message>
    <message>
        <source>Source and Target are equal</source>
        <translation>La source et la destination sont identiques</translation>
    </message>
    <message>
        <source>Source path don&apos;t exists</source>
        <translation>Le dossier source n&apos;existe pas</translation>
    </message>
    <message>
        <source>Source file not exists</source>
        <translation>Le fichier source n&apos;existe pas</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t create parent path</source>
        <translation>Impossible de créer le dossier parent</translation>
    </message>
    <message>
        <source>Can&apos;t delete target</source>
        <translation>Impossible de supprimer la destination</translation>
    </message>
    <message>
        <source>Can&apos;t create target path</source>
        <translation>Impossible de créer le dossier de destination</translation>
    </message>
    <message>
        <source>The file %1 already exists, do you want to overwrite it ?</source>
        <translation>Le fichier %1 existe déjà, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The target %1 already exists, do you want to overwrite it ?</source>
        <translation>La destination %1 existe déjà, voulez-vous la remplacer ?</translation>
    </message>
</context>
<context>
    <name>UIBackupManager</name>
    <message>
        <source>Backup Manager</source>
        <translation>Gestionnaire de sauvegarde</translation>
    </message>
    <message>
        <source>Backup wizard.</source>
        <translation>Assistant de sauvegarde.</translation>
    </message>
    <message>
        <source>This wizard saves your files to a backup and restores them when something goes wrong.</source>
        <translation>Cet assistant vous permet de sauvegarder et de restaurer vos fichiers en cas de problème.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Source Folder :</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Destination File :</source>
        <translation>Fichier de destination :</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Source File :</source>
        <translation>Fichier source :</translation>
    </message>
    <message>
        <source>Destination Folder :</source>
        <translation>Dossier de destination :</translation>
    </message>
    <message>
        <source>Choose a folder to bakup</source>
        <translation>Choisissez un dossier à sauvegarder</translation>
    </message>
    <message>
        <source>Choose a file for your backup</source>
        <translation>Choisissez un fichier pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Choose the file to restore</source>
        <translation>Choisissez le fichier à restaurer</translation>
    </message>
    <message>
        <source>Choose a folder to restore your bakup to</source>
        <translation>Choisissez le dossier où restaurer votre sauvegarde</translation>
    </message>
    <message>
        <source>Backup in progress...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>Restore in progress...</source>
        <translation>Restauration en cours...</translation>
    </message>
    <message>
        <source>this folder %1 is forbidden</source>
        <translation>le dossier %1 est interdit</translation>
    </message>
    <message>
        <source>Please choose a valid folder.</source>
        <translation>Veuillez choisir un dossier valide.</translation>
    </message>
    <message>
        <source>Compressing %1...</source>
        <translation>Compression de %1...</translation>
    </message>
    <message>
        <source>Uncompressing %1...</source>
        <translation>Décompression de %1...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Terminé : %1</translation>
    </message>
    <message>
        <source>Normal exit</source>
        <translation>Fin normale</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The archive seem corrupt, maybe it bypass the 2Go file limit.</source>
        <translation>L&apos;archive semble corrompue, elle dépasse peut-être la limite de 2 Go.</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Confirmation nécessaire...</translation>
    </message>
</context>
<context>
    <name>UIChooseVFSFolder</name>
    <message>
        <source>title Web Space Management</source>
        <translation>Gestion des espaces web</translation>
    </message>
    <message>
        <source>Remote folder selection.</source>
        <translation>Choix du dossier distant.</translation>
    </message>
    <message>
        <source>Select a remote folder in witch your site will be published. The special folder items are those we recommands you to use for the publication ( if available ).</source>
        <translation>Choisissez le dossier distant dans lequel votre site sera publié. Les dossiers en couleur sont ceux que nous vous recommandons pour la publication (s&apos;ils existent).</translation>
    </message>
    <message>
        <source>Current Folder :</source>
        <translation>Dossier courant :</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>
Abort by user.</source>
        <translation>
Interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Votre compte ne semble pas comprendre d&apos;hébergement web</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlgClass</name>
    <message>
        <source>MultiLanguagesTransfertDlg</source>
        <translation>Copier les textes d&apos;une autre langue</translation>
    </message>
    <message>
        <source>main_description</source>
        <translation>Choisissez la langue dont les textes sont copiés dans la langue que vous modifiez. Les textes de cette page et de ses éléments dans la langue modifiée sont remplacés.</translation>
    </message>
    <message>
        <source>Texte Information</source>
        <translation>Textes de la page</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlg</name>
    <message>
        <source>label_unlocalized_datas</source>
        <translation>Textes communs</translation>
    </message>
    <message>
        <source>%1 words:&lt;br&gt;%2</source>
        <translation>%1 mots :&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>QtCopyDialog</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>10 MB of 100 MB completed</source>
        <translation>10 Mo sur 100 Mo copiés</translation>
    </message>
    <message>
        <source>2 / 5 files</source>
        <translation>2 / 5 fichiers</translation>
    </message>
    <message>
        <source>5 MB/s (00:00:15 remaining)</source>
        <translation>5 Mo/s (00:00:15 restantes)</translation>
    </message>
    <message>
        <source>0 / 1 dirs</source>
        <translation>0 / 1 dossiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>24% of 100MB (Copying...)</source>
        <translation>24% de 100 Mo (copie en cours...)</translation>
    </message>
    <message>
        <source>%1 / %2 files</source>
        <translation>%1 / %2 fichiers</translation>
    </message>
    <message>
        <source>%1 / %2 dirs</source>
        <translation>%1 / %2 dossiers</translation>
    </message>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 sur %2 copiés</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie en cours...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1% of %2 (%3)</source>
        <translation>%1% de %2 (%3)</translation>
    </message>
    <message>
        <source>%1/s ( %2 remaining )</source>
        <translation>%1/s ( %2 restantes )</translation>
    </message>
    <message>
        <source>100% of %1 (Done)</source>
        <translation>100% de %1 (Terminé)</translation>
    </message>
    <message>
        <source>Copy Warning</source>
        <translation>Avertissement de copie</translation>
    </message>
    <message>
        <source>Source doesn&apos;t exist.</source>
        <translation>La source n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Source file is a directory. Omitting source directory.</source>
        <translation>Le fichier source est un dossier. Dossier source ignoré.</translation>
    </message>
    <message>
        <source>Source directory is a file. Omitting source file.</source>
        <translation>Le dossier source est un fichier. Fichier source ignoré.</translation>
    </message>
    <message>
        <source>Path to destination does not exist.</source>
        <translation>Le chemin de la destination n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot create destination directory.</source>
        <translation>Impossible de créer le dossier de destination.</translation>
    </message>
    <message>
        <source>Cannot open source file. Please check permissions.</source>
        <translation>Impossible d&apos;ouvrir le fichier source. Vérifiez les droits d&apos;accès.</translation>
    </message>
    <message>
        <source>Cannot open destination file. Please check permissions.</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination. Vérifiez les droits d&apos;accès.</translation>
    </message>
    <message>
        <source>Force: Cannot remove destination file.</source>
        <translation>Forcer : impossible de supprimer le fichier de destination.</translation>
    </message>
    <message>
        <source>Cannot create symbolic link targeting to source.</source>
        <translation>Impossible de créer un lien symbolique vers la source.</translation>
    </message>
    <message>
        <source>Cannot read source file.</source>
        <translation>Impossible de lire le fichier source.</translation>
    </message>
    <message>
        <source>Cannot write destination file.</source>
        <translation>Impossible d&apos;écrire le fichier de destination.</translation>
    </message>
    <message>
        <source>Cannot remove source.</source>
        <translation>Impossible de supprimer la source.</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Code d&apos;erreur : %1</translation>
    </message>
</context>
<context>
    <name>QtOverwriteDialog</name>
    <message>
        <source>Copy Warning</source>
        <translation>Avertissement de copie</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>[sourceFile]</source>
        <translation>[sourceFile]</translation>
    </message>
    <message>
        <source>[destinationFile]</source>
        <translation>[destinationFile]</translation>
    </message>
    <message>
        <source>Destination already exists.</source>
        <translation>La destination existe déjà.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorer tout</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Remplacer tout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QtOtherDialog</name>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>Le fichier de destination existe déjà.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorer tout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>inspect_button_generalClass</name>
    <message>
        <source>inspect_button_generalClass</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Button apparence</source>
        <translation>Apparence du bouton</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Pictogramm</source>
        <translation>Pictogramme</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Overed effect enabled</source>
        <translation>Effet de survol activé</translation>
    </message>
    <message>
        <source>Active effect enabled</source>
        <translation>Effet actif activé</translation>
    </message>
</context>
<context>
    <name>inspect_button_textClass</name>
    <message>
        <source>inspect_button_textClass</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Font &amp; layout</source>
        <translation>Police et mise en page</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Button label</source>
        <translation>Libellé du bouton</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
</context>
<context>
    <name>InspectorButton_general</name>
    <message>
        <source>label_type_shape_round</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>label_type_shape_rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>label_type_shape_circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>label_type_shape_rounded_rect</source>
        <translation>Rectangle arrondi</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>DynMenuTreeView</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>new folder</source>
        <translation>nouveau dossier</translation>
    </message>
    <message>
        <source>Do you want to remove no empty element</source>
        <translation>Voulez-vous supprimer cet élément qui n'est pas vide ?</translation>
    </message>
</context>
<context>
    <name>InspectorDynMenu_general</name>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Add a menu</source>
        <translation>Ajouter un menu</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Supprimer le menu</translation>
    </message>
    <message>
        <source>Move menu up</source>
        <translation>Monter le menu</translation>
    </message>
    <message>
        <source>Move menu down</source>
        <translation>Descendre le menu</translation>
    </message>
</context>
<context>
    <name>inspect_dynmenu_generalClass</name>
    <message>
        <source>inspect_dynmenu_generalClass</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Menu label</source>
        <translation>Libellé du menu</translation>
    </message>
    <message>
        <source>Modify link</source>
        <translation>Modifier le lien</translation>
    </message>
</context>
<context>
    <name>inspect_dynmenu_designClass</name>
    <message>
        <source>inspect_dynmenu_designClass</source>
        <translation>Apparence du menu</translation>
    </message>
    <message>
        <source>tab:Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>tab:Sub menu</source>
        <translation>Sous-menus</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Has custom over style</source>
        <translation>Style de survol personnalisé</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Color separator</source>
        <translation>Couleur du séparateur</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
</context>
<context>
    <name>UITopicChooser</name>
    <message>
        <source>Choose Topic</source>
        <translation>Choisir une rubrique</translation>
    </message>
    <message>
        <source>Choose a topic for &lt;b&gt;%1&lt;/b&gt;:</source>
        <translation>Choisissez une rubrique pour &lt;b&gt;%1&lt;/b&gt; :</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Toggle View</source>
        <translation>Changer de vue</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom Normal</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>/!\ Search wrapped</source>
        <translation>/!\ Recherche reprise au début</translation>
    </message>
    <message>
        <source>Previous Topic</source>
        <translation>Rubrique précédente</translation>
    </message>
    <message>
        <source>Next Topic</source>
        <translation>Rubrique suivante</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Look for :</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
</context>
<context>
    <name>TsHandler</name>
    <message>
        <source>Parse error at line %1, column %2 (%3).</source>
        <translation>Erreur d'analyse à la ligne %1, colonne %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SaxReader</name>
    <message>
        <source>content the reader does not accept</source>
        <translation>contenu que le lecteur n'accepte pas</translation>
    </message>
</context>
<context>
    <name>VrenkModuleFrame</name>
    <message>
        <source>Frame properties</source>
        <translation>Propriétés du cadre</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Cadre</translation>
    </message>
</context>
<context>
    <name>VrenkModuleAnchor</name>
    <message>
        <source>Anchor properties</source>
        <translation>Propriétés de l'ancre</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Ancre</translation>
    </message>
</context>
<context>
    <name>inspect_frame_generalClass</name>
    <message>
        <source>inspect_frame_generalClass</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Enable preview</source>
        <translation>Activer l'aperçu</translation>
    </message>
</context>
<context>
    <name>VrenkModuleSearchEngine</name>
    <message>
        <source>SearchEngine properties</source>
        <translation>Propriétés du champ de recherche</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>inspect_searchengine_generalClass</name>
    <message>
        <source>inspect_searchengine_generalClass</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search Button</source>
        <translation>Bouton de recherche</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Champ de recherche</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
    <message>
        <source>Indexation Settings</source>
        <translation>Paramètres d&apos;indexation</translation>
    </message>
</context>
<context>
    <name>VrenkModuleCounter</name>
    <message>
        <source>Counter properties</source>
        <translation>Propriétés du compteur</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Your current host doesn&apos;t support visit counter</source>
        <translation>Votre hébergeur actuel ne propose pas de compteur de visites</translation>
    </message>
</context>
<context>
    <name>inspect_counter_generalClass</name>
    <message>
        <source>inspect_counter_generalClass</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>label aspect code</source>
        <translation>Apparence du compteur</translation>
    </message>
    <message>
        <source>Html code</source>
        <translation>Code HTML</translation>
    </message>
</context>
<context>
    <name>VrenkModuleHtml</name>
    <message>
        <source>Html properties</source>
        <translation>Propriétés HTML</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>HTML</translation>
    </message>
</context>
<context>
    <name>InspectorHtml_general</name>
    <message>
        <source>Add the url of a file in your HTML code</source>
        <translation>Ajouter l'adresse d'un fichier dans votre code HTML</translation>
    </message>
</context>
<context>
    <name>inspect_html_generalClass</name>
    <message>
        <source>inspect_html_generalClass</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Enable preview</source>
        <translation>Activer l'aperçu</translation>
    </message>
    <message>
        <source>activate code</source>
        <translation>activer le code</translation>
    </message>
</context>
<context>
    <name>inspect_anchor_generalClass</name>
    <message>
        <source>inspect_anchor_generalClass</source>
        <translation>Ancre</translation>
    </message>
    <message>
        <source>Anchor name</source>
        <translation>Nom de l'ancre</translation>
    </message>
</context>
<context>
    <name>HyperLink</name>
    <message>
        <source>No link defined</source>
        <translation>Aucun lien défini</translation>
    </message>
</context>
<context>
    <name>VrenkModuleFlash</name>
    <message>
        <source>Flash properties</source>
        <translation>Propriétés de l'animation Flash</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Animation Flash</translation>
    </message>
</context>
<context>
    <name>inspect_flash_generalClass</name>
    <message>
        <source>inspect_flash_generalClass</source>
        <translation>Animation Flash</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>InspectorFlash_variables</name>
    <message>
        <source>inspect_flash_generalClass</source>
        <translation>Variables Flash</translation>
    </message>
    <message>
        <source>Permit fullscreen mode</source>
        <translation>Autoriser le mode plein écran</translation>
    </message>
    <message>
        <source>Optionnal flash variables</source>
        <translation>Variables Flash facultatives</translation>
    </message>
</context>
<context>
    <name>VrenkModuleVideo</name>
    <message>
        <source>Video properties</source>
        <translation>Propriétés de la vidéo</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>InspectorVideo_general</name>
    <message>
        <source>Online video</source>
        <translation>Vidéo en ligne</translation>
    </message>
    <message>
        <source>Flash video</source>
        <translation>Vidéo Flash</translation>
    </message>
</context>
<context>
    <name>inspect_video_generalClass</name>
    <message>
        <source>inspect_video_generalClass</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Volume par défaut</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Apparence de la barre de navigation</translation>
    </message>
    <message>
        <source>Buttons Color</source>
        <translation>Couleur des boutons</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre de commandes</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Début du dégradé</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>Fin du dégradé</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Afficher le réglage du volume</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Afficher le dégradé des boutons</translation>
    </message>
    <message>
        <source>Toolbar visibility</source>
        <translation>Visibilité de la barre</translation>
    </message>
    <message>
        <source>Show automaticaly</source>
        <translation>Afficher automatiquement</translation>
    </message>
    <message>
        <source>Paste below the code of your video</source>
        <translation>Collez ci-dessous le code de votre vidéo</translation>
    </message>
</context>
<context>
    <name>inspect_video_designClass</name>
    <message>
        <source>inspect_video_designClass</source>
        <translation>Apparence du lecteur vidéo</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Apparence de la barre de navigation</translation>
    </message>
    <message>
        <source>Buttons Color</source>
        <translation>Couleur des boutons</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre de commandes</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Début du dégradé</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>Fin du dégradé</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Afficher le réglage du volume</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Afficher le dégradé des boutons</translation>
    </message>
    <message>
        <source>Toolbar visibility</source>
        <translation>Visibilité de la barre</translation>
    </message>
    <message>
        <source>Show automaticaly</source>
        <translation>Afficher automatiquement</translation>
    </message>
</context>
<context>
    <name>VrenkModuleSound</name>
    <message>
        <source>Sound properties</source>
        <translation>Propriétés du son</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>inspect_sound_generalClass</name>
    <message>
        <source>inspect_sound_generalClass</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Volume par défaut</translation>
    </message>
</context>
<context>
    <name>inspect_sound_designClass</name>
    <message>
        <source>inspect_sound_designClass</source>
        <translation>Apparence du lecteur</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Apparence de la barre de navigation</translation>
    </message>
    <message>
        <source>Buttons design</source>
        <translation>Apparence des boutons</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre de commandes</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Début du dégradé</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>Fin du dégradé</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Afficher le réglage du volume</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Afficher le dégradé des boutons</translation>
    </message>
</context>
<context>
    <name>UIFlashVariablesEditor</name>
    <message>
        <source>UIFlashVariablesEditor</source>
        <translation>Variables Flash</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Add a new variable</source>
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <source>Remove the current variable</source>
        <translation>Supprimer la variable sélectionnée</translation>
    </message>
    <message>
        <source>Edit variables...</source>
        <translation>Modifier les variables...</translation>
    </message>
</context>
<context>
    <name>MessageModel</name>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
</context>
<context>
    <name>inspect_form_generalClass</name>
    <message>
        <source>inspect_form_generalClass</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Form zones</source>
        <translation>Zones du formulaire</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Type d'élément</translation>
    </message>
    <message>
        <source>List values (separated by commas)</source>
        <translation>Valeurs de la liste (séparées par des virgules)</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Default selected item</source>
        <translation>Élément sélectionné par défaut</translation>
    </message>
    <message>
        <source>Element Height</source>
        <translation>Hauteur de l'élément</translation>
    </message>
    <message>
        <source>Max chars</source>
        <translation>Caractères max.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mail title</source>
        <translation>Objet du message</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
</context>
<context>
    <name>InspectorForm_general</name>
    <message>
        <source>Type label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Type edit text</source>
        <translation>Zone de saisie</translation>
    </message>
    <message>
        <source>Type list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Type text area</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Champ %1</translation>
    </message>
</context>
<context>
    <name>inspect_form_text_designClass</name>
    <message>
        <source>inspect_form_text_designClass</source>
        <translation>Apparence des champs</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Champs du formulaire</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Text label style</source>
        <translation>Style des libellés</translation>
    </message>
    <message>
        <source>Text edit style</source>
        <translation>Style du texte saisi</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
</context>
<context>
    <name>inspect_form_but_designClass</name>
    <message>
        <source>inspect_form_but_designClass</source>
        <translation>Apparence des boutons</translation>
    </message>
    <message>
        <source>Form buttons</source>
        <translation>Boutons du formulaire</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Buttons Text style</source>
        <translation>Style du texte des boutons</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Display reset button</source>
        <translation>Afficher le bouton d'effacement</translation>
    </message>
</context>
<context>
    <name>PhraseBookBox</name>
    <message>
        <source>Edit Phrase Book</source>
        <translation>Modifier le glossaire</translation>
    </message>
    <message>
        <source>This window allows you to add, modify, or delete phrases in a phrase book.</source>
        <translation>Cette fenêtre permet d&apos;ajouter, de modifier ou de supprimer les expressions d&apos;un glossaire.</translation>
    </message>
    <message>
        <source>S&amp;ource phrase:</source>
        <translation>Expression s&amp;ource :</translation>
    </message>
    <message>
        <source>This is the phrase in the source language.</source>
        <translation>Il s&apos;agit de l&apos;expression dans la langue source.</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>&amp;Traduction :</translation>
    </message>
    <message>
        <source>This is the phrase in the target language corresponding to the source phrase.</source>
        <translation>Il s&apos;agit de l&apos;expression dans la langue cible qui correspond à l&apos;expression source.</translation>
    </message>
    <message>
        <source>&amp;Definition:</source>
        <translation>&amp;Définition :</translation>
    </message>
    <message>
        <source>This is a definition for the source phrase.</source>
        <translation>Il s&apos;agit d&apos;une définition de l&apos;expression source.</translation>
    </message>
    <message>
        <source>&amp;New Phrase</source>
        <translation>&amp;Nouvelle expression</translation>
    </message>
    <message>
        <source>Click here to add the phrase to the phrase book.</source>
        <translation>Cliquez ici pour ajouter l&apos;expression au glossaire.</translation>
    </message>
    <message>
        <source>&amp;Remove Phrase</source>
        <translation>&amp;Supprimer l&apos;expression</translation>
    </message>
    <message>
        <source>Click here to remove the phrase from the phrase book.</source>
        <translation>Cliquez ici pour supprimer l&apos;expression du glossaire.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Click here to save the changes made.</source>
        <translation>Cliquez ici pour enregistrer les modifications.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click here to close this window.</source>
        <translation>Cliquez ici pour fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>Cannot save phrase book &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer le glossaire « %1 ».</translation>
    </message>
</context>
<context>
    <name>PhraseModel</name>
    <message>
        <source>Source phrase</source>
        <translation>Expression source</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
</context>
<context>
    <name>VrenkModuleGoogleMap</name>
    <message>
        <source>GoogleMap properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>inspect_googlemap_generalClass</name>
    <message>
        <source>inspect_googlemap_generalClass</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>WebThemeEditor</name>
    <message>
        <source>Rule:</source>
        <translation>Règle :</translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Éditeur de thème</translation>
    </message>
    <message>
        <source>You can edit the colors used by your site.
Use the &apos;reset&apos; button to restore the default colors.</source>
        <translation>Vous pouvez modifier les couleurs utilisées par votre site.
Le bouton de réinitialisation rétablit les couleurs par défaut.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Buttons colors</source>
        <translation>Couleurs des boutons</translation>
    </message>
    <message>
        <source>Close buttons colors</source>
        <translation>Couleurs des boutons de fermeture</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Gloss color</source>
        <translation>Couleur de brillance</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Reset default settings</source>
        <translation>Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>Settings preview</source>
        <translation>Aperçu des réglages</translation>
    </message>
    <message>
        <source>Site Colors</source>
        <translation>Couleurs du site</translation>
    </message>
    <message>
        <source>You can generate a color harmony by choosing a rule and a reference color.</source>
        <translation>Vous pouvez créer une harmonie de couleurs en choisissant une règle et une couleur de référence.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Harmony settings</source>
        <translation>Réglage de l’harmonie</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Réglage du noir</translation>
    </message>
    <message>
        <source>Harmony favorites</source>
        <translation>Harmonies favorites</translation>
    </message>
    <message>
        <source>You can save your favorite harmonies</source>
        <translation>Vous pouvez enregistrer vos harmonies favorites</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>Aucune règle</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Composée</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Nuances</translation>
    </message>
    <message>
        <source>Add harmony</source>
        <translation>Ajouter l’harmonie</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Supprimer l’harmonie</translation>
    </message>
    <message>
        <source>Choose Harmony...</source>
        <translation>Choisir une harmonie…</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>The favorite harmonies could not be read. The file was kept as &quot;%1&quot; and a new list was started.</source>
        <translation>Les harmonies favorites n’ont pas pu être lues. Le fichier a été conservé sous le nom « %1 » et une nouvelle liste a été commencée.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumLayoutChooserClass</name>
    <message>
        <source>PhotoAlbumLayoutChooser title</source>
        <translation>Mises en page de l&apos;album photo</translation>
    </message>
    <message>
        <source>Photo album assistant description</source>
        <translation>Choisissez une mise en page toute faite pour l&apos;album sur sa page et, si vous le souhaitez, une pour son affichage en pleine page. Cochez une case pour choisir dans sa liste, puis cliquez sur OK. Le mode diaporama montre les photos l&apos;une après l&apos;autre.</translation>
    </message>
    <message>
        <source>Set Slideshow mode</source>
        <translation>Passer en mode diaporama</translation>
    </message>
    <message>
        <source>Customize Main layout</source>
        <translation>Personnaliser la mise en page principale</translation>
    </message>
    <message>
        <source>Customize Full page layout</source>
        <translation>Personnaliser la mise en page pleine page</translation>
    </message>
</context>
<context>
    <name>AdvancedLayoutPropertiesDlgClass</name>
    <message>
        <source>AdvancedLayoutPropertiesDlg</source>
        <translation>Mise en page personnalisée</translation>
    </message>
    <message>
        <source>You can modify current layout by dragging element of the photo album</source>
        <translation>Vous pouvez modifier la mise en page en faisant glisser les parties de l&apos;album photo</translation>
    </message>
    <message>
        <source>Enabled magnetic grid</source>
        <translation>Grille magnétique</translation>
    </message>
    <message>
        <source>Comment is included in image zone</source>
        <translation>Commentaire inclus dans la zone de l&apos;image</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlgClass</name>
    <message>
        <source>PhotoAlbumThumbnailPropertiesDlg</source>
        <translation>Propriétés de la photo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Customize tooltip</source>
        <translation>Personnaliser l&apos;info-bulle</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Modifier le lien</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlg</name>
    <message>
        <source>Choose a new format</source>
        <translation>Choisir un nouveau format</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Rotate anticlockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>If you click on "no" the zipped file will not content uptodate translations.</source>
        <translation>Si vous cliquez sur « non », le fichier compressé ne contiendra pas les traductions à jour.</translation>
    </message>
    <message>
        <source>Can't save current translation.</source>
        <translation>Impossible d'enregistrer la traduction courante.</translation>
    </message>
    <message>
        <source>The zipped file will not content uptodate translations.</source>
        <translation>Le fichier compressé ne contiendra pas les traductions à jour.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files relating to the selected items ?</source>
        <translation>Voulez-vous vraiment supprimer tous les fichiers des éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>All files will be permanently deleted.</source>
        <translation>Tous les fichiers seront supprimés définitivement.</translation>
    </message>
    <message>
        <source>An error occur while deleting file:
%1
Error: %2</source>
        <translation>Une erreur est survenue lors de la suppression du fichier :
%1
Erreur : %2</translation>
    </message>
    <message>
        <source>The file is still present on your computer.</source>
        <translation>Le fichier est toujours présent sur votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>Source Text...</source>
        <translation>Texte source...</translation>
    </message>
    <message>
        <source>Guesses...</source>
        <translation>Suggestions...</translation>
    </message>
    <message>
        <source>Guess (%1)</source>
        <translation>Suggestion (%1)</translation>
    </message>
    <message>
        <source>Release and Apply Target</source>
        <translation>Compiler et appliquer la cible</translation>
    </message>
    <message>
        <source>Apply Source</source>
        <translation>Appliquer la source</translation>
    </message>
    <message>
        <source>Apply Target</source>
        <translation>Appliquer la cible</translation>
    </message>
    <message>
        <source>Can't create target translations path</source>
        <translation>Impossible de créer le dossier des traductions cibles</translation>
    </message>
    <message>
        <source>The initialization will abort.</source>
        <translation>L'initialisation va être interrompue.</translation>
    </message>
    <message>
        <source>Choose a language</source>
        <translation>Choisissez une langue</translation>
    </message>
    <message>
        <source>Can't load source translation:
%1</source>
        <translation>Impossible de charger la traduction source :
%1</translation>
    </message>
    <message>
        <source>The translation has been modified. Save it?</source>
        <translation>La traduction a été modifiée, l'enregistrer ?</translation>
    </message>
    <message>
        <source>If you click on "no" the modifications will be lost.</source>
        <translation>Si vous cliquez sur « non », les modifications seront perdues.</translation>
    </message>
    <message>
        <source>Can't save current translation</source>
        <translation>Impossible d'enregistrer la traduction courante</translation>
    </message>
    <message>
        <source>Loading will abort.</source>
        <translation>Le chargement va être interrompu.</translation>
    </message>
    <message>
        <source>Can't create current translation</source>
        <translation>Impossible de créer la traduction courante</translation>
    </message>
    <message>
        <source>Can't load target file:
%1</source>
        <translation>Impossible de charger le fichier cible :
%1</translation>
    </message>
    <message>
        <source>An error occure while saving file :
%1</source>
        <translation>Une erreur s'est produite lors de l'enregistrement du fichier :
%1</translation>
    </message>
    <message>
        <source>The translation will not be saved.</source>
        <translation>La traduction ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Translation will not be saved.</source>
        <translation>La traduction ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Total words for '%1' :</source>
        <translation>Nombre total de mots pour « %1 » :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Translation from %1 to %2 (%3, %4%)</source>
        <translation>Traduction de %1 vers %2 (%3, %4 %)</translation>
    </message>
    <message>
        <source>Source : %1</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <source>Target : %1</source>
        <translation>Cible : %1</translation>
    </message>
    <message>
        <source>Translator</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtrage</translation>
    </message>
    <message>
        <source>Show Finished</source>
        <translation>Afficher les terminés</translation>
    </message>
    <message>
        <source>Show Context Column</source>
        <translation>Afficher la colonne des contextes</translation>
    </message>
    <message>
        <source>Context :</source>
        <translation>Contexte :</translation>
    </message>
    <message>
        <source>Search :</source>
        <translation>Recherche :</translation>
    </message>
    <message>
        <source>Current Context :</source>
        <translation>Contexte courant :</translation>
    </message>
    <message>
        <source>Traduction :</source>
        <translation>Traduction :</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>You can help us translate Quorvastelle with the interface below</source>
        <translation>Vous pouvez nous aider à traduire le logiciel Quorvastelle avec l'interface suivante</translation>
    </message>
    <message>
        <source>Source :</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Add a language...</source>
        <translation>Ajouter une langue...</translation>
    </message>
    <message>
        <source>Use Developer Interface</source>
        <translation>Utiliser l'interface développeur</translation>
    </message>
    <message>
        <source>Use Advanced Interface</source>
        <translation>Utiliser l'interface avancée</translation>
    </message>
    <message>
        <source>Here are some statistics</source>
        <translation>Voici quelques statistiques</translation>
    </message>
    <message>
        <source>You can export/import the application translations (Quorvastelle menus, element properties, ...) by clicking in the 'Export' or 'Import' button below.</source>
        <translation>Vous pouvez exporter ou importer les traductions de l'application (menus de Quorvastelle, propriétés des éléments, ...) en cliquant sur le bouton « Exporter » ou « Importer » ci-dessous.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>You can export/import the web translations (contact form buttons, E-commerce messages and buttons, ...) by clicking in the 'Export' or 'Import' button below.</source>
        <translation>Vous pouvez exporter ou importer les traductions web (boutons des formulaires de contact, messages et boutons de la boutique, ...) en cliquant sur le bouton « Exporter » ou « Importer » ci-dessous.</translation>
    </message>
    <message>
        <source>Export/Import in CSV</source>
        <translation>Exporter/Importer en CSV</translation>
    </message>
    <message>
        <source>Location :</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>You can export your translations here, simply select some items and drop them where you want by example, drop them in your email client.</source>
        <translation>Vous pouvez exporter vos traductions ici : sélectionnez des éléments et déposez-les où vous voulez, par exemple dans votre client de messagerie.</translation>
    </message>
    <message>
        <source>You can delete translations by selecting one or more items in the list and clicking the "Delete" button.</source>
        <translation>Vous pouvez supprimer des traductions en sélectionnant un ou plusieurs éléments de la liste puis en cliquant sur le bouton « Supprimer ».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d'outils</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlgClass</name>
    <message>
        <source>WebSitePropertiesDlg</source>
        <translation>Propriétés du site</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>HTML/CSS3</source>
        <translation>HTML/CSS3</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Referencement</source>
        <translation>Référencement</translation>
    </message>
    <message>
        <source>default page title</source>
        <translation>Titre du site</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Site Map</source>
        <translation>Plan du site</translation>
    </message>
    <message>
        <source>Automatic site map management</source>
        <translation>Gérer le plan du site automatiquement</translation>
    </message>
    <message>
        <source>use multilangage</source>
        <translation>Site multilingue</translation>
    </message>
    <message>
        <source>Default Web site language</source>
        <translation>Langue par défaut du site</translation>
    </message>
    <message>
        <source>default lang description</source>
        <translation>Langue des messages du site (dates, formulaires, boutons) :</translation>
    </message>
    <message>
        <source>Pages protection</source>
        <translation>Protection des pages</translation>
    </message>
    <message>
        <source>Page protection description</source>
        <translation>Mot de passe des pages protégées (une lettre, puis des lettres, chiffres, - ou _) :</translation>
    </message>
    <message>
        <source>block_right_clic</source>
        <translation>Bloquer le clic droit de la souris</translation>
    </message>
    <message>
        <source>HTML Code</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>Code ajouté à l'en-tête de chaque page :</translation>
    </message>
    <message>
        <source>Favicon</source>
        <translation>Icône du site</translation>
    </message>
    <message>
        <source>Enable screenshot</source>
        <translation>Activer la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Choose screenshot</source>
        <translation>Choisir la capture</translation>
    </message>
    <message>
        <source>Manage automatically</source>
        <translation>Gérer automatiquement</translation>
    </message>
    <message>
        <source>Use a tooltip on firefox to avoid antipopup action</source>
        <translation>Sous Firefox, ouvrir les liens vers d&apos;autres sites malgré le bloqueur de fenêtres</translation>
    </message>
    <message>
        <source>Web XML page compression</source>
        <translation>Compresser les fichiers de données du site</translation>
    </message>
    <message>
        <source>Quorvastelle generates the pages of your Website in HTML/CSS3, which every current browser shows.&lt;br&gt;&lt;b&gt;No current browser runs Flash: with &quot;Generate Flash pages&quot; your visitors only see a request to install the Flash plugin, and with &quot;Flash + CSS3/HTML for mobile&quot; they are sent on to the HTML pages.&lt;/b&gt;</source>
        <translation>Quorvastelle génère les pages de votre site en HTML/CSS3, que tous les navigateurs actuels affichent.&lt;br&gt;&lt;b&gt;Aucun navigateur actuel n'exécute Flash : avec « Générer des pages Flash », vos visiteurs ne voient qu'une invitation à installer le plugin Flash, et avec « Flash + CSS3/HTML pour mobiles », ils sont renvoyés vers les pages HTML.&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlg</name>
    <message>
        <source>Generate Flash pages</source>
        <translation>Générer des pages Flash</translation>
    </message>
    <message>
        <source>Generate CSS3/HTML pages</source>
        <translation>Générer des pages CSS3/HTML</translation>
    </message>
    <message>
        <source>Flash + CSS3/HTML for mobile</source>
        <translation>Flash + CSS3/HTML pour mobiles</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choisir les images à ouvrir</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1.</source>
        <translation>La capture d'écran n'a pas pu être enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialogClass</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentOptions</name>
    <message>
        <source>Seller Address (used for check payments)</source>
        <translation>Adresse du vendeur (pour les paiements par chèque)</translation>
    </message>
    <message>
        <source>Your bank account information (used for wire transfert payment)</source>
        <translation>Vos coordonnées bancaires (pour les paiements par virement)</translation>
    </message>
    <message>
        <source>Paypal email account</source>
        <translation>Adresse e-mail du compte PayPal</translation>
    </message>
    <message>
        <source>Use native paypal cart</source>
        <translation>Utiliser le panier PayPal natif</translation>
    </message>
    <message>
        <source>You can define a custom bank script</source>
        <translation>Vous pouvez définir un script bancaire personnalisé</translation>
    </message>
    <message>
        <source>You can add  php file to include in your bank scripts</source>
        <translation>Vous pouvez ajouter des fichiers PHP à inclure dans vos scripts bancaires</translation>
    </message>
    <message>
        <source>Edit the script</source>
        <translation>Modifier le script</translation>
    </message>
    <message>
        <source>Payment type...</source>
        <translation>Type de paiement...</translation>
    </message>
    <message>
        <source>The seller address is invalid for 'Check' payment.</source>
        <translation>L'adresse du vendeur n'est pas valide pour le paiement par chèque.</translation>
    </message>
    <message>
        <source>Please fill the seller address.</source>
        <translation>Veuillez saisir l'adresse du vendeur.</translation>
    </message>
    <message>
        <source>The bank account informations is invalid for 'Transfert' payment.</source>
        <translation>Les coordonnées bancaires ne sont pas valides pour le paiement par virement.</translation>
    </message>
    <message>
        <source>Please fill the bank account informations.</source>
        <translation>Veuillez saisir les coordonnées bancaires.</translation>
    </message>
    <message>
        <source>The paypal email address can't be empty when using 'Paypal' payment.</source>
        <translation>L'adresse e-mail PayPal ne peut pas être vide pour le paiement par PayPal.</translation>
    </message>
    <message>
        <source>Please fill the paypal email address.</source>
        <translation>Veuillez saisir l'adresse e-mail PayPal.</translation>
    </message>
    <message>
        <source>Paypal Email...</source>
        <translation>E-mail PayPal...</translation>
    </message>
    <message>
        <source>The paypal email address is not valid.</source>
        <translation>L'adresse e-mail PayPal n'est pas valide.</translation>
    </message>
    <message>
        <source>Please fill correctly the paypal email address.</source>
        <translation>Veuillez saisir correctement l'adresse e-mail PayPal.</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormEditor</name>
    <message>
        <source>You can define a custom payment form</source>
        <translation>Vous pouvez définir un formulaire de paiement personnalisé</translation>
    </message>
    <message>
        <source>You can add resource files to include in your payment form (images ...)</source>
        <translation>Vous pouvez ajouter des fichiers de ressources à inclure dans votre formulaire de paiement (images ...)</translation>
    </message>
    <message>
        <source>Edit payment form</source>
        <translation>Modifier le formulaire de paiement</translation>
    </message>
    <message>
        <source>The script can't be empty.</source>
        <translation>Le script ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormScriptEditor</name>
    <message>
        <source>Reset form code</source>
        <translation>Réinitialiser le code du formulaire</translation>
    </message>
    <message>
        <source>Do you confirm reset form code ?</source>
        <translation>Confirmez-vous la réinitialisation du code du formulaire ?</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>Can't load english translation</source>
        <translation>Impossible de charger la traduction anglaise</translation>
    </message>
    <message>
        <source>Release aborted.</source>
        <translation>Compilation interrompue.</translation>
    </message>
    <message>
        <source>Can't load temporary translation</source>
        <translation>Impossible de charger la traduction de travail</translation>
    </message>
    <message>
        <source>Can't release to: %1</source>
        <translation>Impossible de compiler vers : %1</translation>
    </message>
    <message>
        <source>The release file can't be created.</source>
        <translation>Le fichier compilé ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>CSV Import...</source>
        <translation>Import CSV...</translation>
    </message>
    <message>
        <source>Text Import...</source>
        <translation>Import texte...</translation>
    </message>
    <message>
        <source>CSV Export...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Text Export...</source>
        <translation>Export texte...</translation>
    </message>
    <message>
        <source>The translations were imported successfully.</source>
        <translation>Les traductions ont été importées.</translation>
    </message>
    <message>
        <source>Failed to import the translations.</source>
        <translation>L'import des traductions a échoué.</translation>
    </message>
    <message>
        <source>Export finished translations ?</source>
        <translation>Exporter les traductions terminées ?</translation>
    </message>
    <message>
        <source>If you click &quot;No&quot;, only untranslated items will be exported.</source>
        <translation>Si vous cliquez sur « non », seuls les éléments non traduits seront exportés.</translation>
    </message>
    <message>
        <source>The translations were exported successfully.</source>
        <translation>Les traductions ont été exportées.</translation>
    </message>
    <message>
        <source>Messages exported: %1.</source>
        <translation>Messages exportés : %1.</translation>
    </message>
    <message>
        <source>Can't open file for writing, cancel.</source>
        <translation>Impossible d'ouvrir le fichier en écriture, annulation.</translation>
    </message>
    <message>
        <source>Can't write in file, cancel.</source>
        <translation>Impossible d'écrire dans le fichier, annulation.</translation>
    </message>
    <message>
        <source>Can't open file for reading, cancel.</source>
        <translation>Impossible d'ouvrir le fichier en lecture, annulation.</translation>
    </message>
    <message>
        <source>Choose a file for exporting the translations</source>
        <translation>Choisissez un fichier pour exporter les traductions</translation>
    </message>
    <message>
        <source>Choose a file for importing the translations</source>
        <translation>Choisissez un fichier pour importer les traductions</translation>
    </message>
</context>
<context>
    <name>VrenkModulePhotoAlbum</name>
    <message>
        <source>Photo album properties</source>
        <translation>Propriétés de l'album photo</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>You can create your album by cliking on Add button</source>
        <translation>Créez votre album en cliquant sur le bouton Ajouter</translation>
    </message>
</context>
<context>
    <name>InspectorPhotoAlbum_general</name>
    <message>
        <source>Add photo(s)</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Remove photo(s)</source>
        <translation>Retirer les photos</translation>
    </message>
    <message>
        <source>Move photo(s) up</source>
        <translation>Monter les photos</translation>
    </message>
    <message>
        <source>Move photo(s) down</source>
        <translation>Descendre les photos</translation>
    </message>
    <message>
        <source>Photo properties</source>
        <translation>Propriétés de la photo</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d'origine</translation>
    </message>
    <message>
        <source>Customize Palette</source>
        <translation>Palette personnalisée</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>Couleurs par défaut</translation>
    </message>
    <message>
        <source>Site theme</source>
        <translation>Thème du site</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_generalClass</name>
    <message>
        <source>inspect_photoalbum_generalClass</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>Album wizard</source>
        <translation>Assistant d'album</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format des images</translation>
    </message>
</context>
<context>
    <name>UITVAOptions</name>
    <message>
        <source>Edit TVA</source>
        <translation>Modifier la TVA</translation>
    </message>
    <message>
        <source>No Taxe</source>
        <translation>Pas de taxe</translation>
    </message>
    <message>
        <source>Personnaized Taxe</source>
        <translation>Taxe personnalisée</translation>
    </message>
    <message>
        <source>Personnalized Taxe:</source>
        <translation>Taxe personnalisée :</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>WebSpaceManagementDialog</name>
    <message>
        <source>title Web Space Management</source>
        <translation>Gestion de l'espace web</translation>
    </message>
    <message>
        <source>Management of your site files and folders.</source>
        <translation>Gestion des fichiers et dossiers de vos sites.</translation>
    </message>
    <message>
        <source>Navigate throught your Web space to visualize your sites places and clean eventually not usefull files.&lt;b&gt; Attention :&lt;/b&gt; only delete the files you know the origin, else retain yourself!</source>
        <translation>Parcourez votre espace web pour voir l'emplacement de vos sites et supprimer les fichiers devenus inutiles.&lt;b&gt; Attention :&lt;/b&gt; ne supprimez que les fichiers dont vous connaissez l'origine, sinon abstenez-vous !</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>col:name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>col:size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l'utilisateur</translation>
    </message>
    <message>
        <source>group of %1 tessaline files</source>
        <translation>groupe de %1 fichiers Tessaline</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Confirmation nécessaire...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove these elements ?</source>
        <translation>Voulez-vous vraiment supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>Attention: all the elements contains in the selected folders will be deleted.</source>
        <translation>Attention : tout le contenu des dossiers sélectionnés sera supprimé.</translation>
    </message>
    <message>
        <source>Resource '%1' Removed !</source>
        <translation>Ressource '%1' supprimée !</translation>
    </message>
    <message>
        <source>Using account '%1' (%2 days left)
</source>
        <translation>Compte '%1' utilisé (%2 jours restants)
</translation>
    </message>
    <message>
        <source>Disk informations: %1 (used) / %2 (total)</source>
        <translation>Espace disque : %1 (utilisé) / %2 (total)</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Votre compte ne semble pas comprendre d'hébergement web</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Choose a filename for your backup</source>
        <translation>Choisissez un nom de fichier pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Zip Files (*.zip)</source>
        <translation>Fichiers Zip (*.zip)</translation>
    </message>
    <message>
        <source>Do you want to continue the backup?</source>
        <translation>Voulez-vous continuer la sauvegarde ?</translation>
    </message>
    <message>
        <source>Save the connection settings.</source>
        <translation>Enregistrer les paramètres de connexion.</translation>
    </message>
    <message>
        <source>Select the backup to restore</source>
        <translation>Choisissez la sauvegarde à restaurer</translation>
    </message>
    <message>
        <source>Can't delete tmp path</source>
        <translation>Impossible de supprimer le dossier temporaire</translation>
    </message>
    <message>
        <source>select a folder to get your site backup</source>
        <translation>Choisissez le dossier du site à importer</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>Le dossier choisi ne contient pas de site web valide.</translation>
    </message>
    <message>
        <source>The project will not be imported because it's invalid.</source>
        <translation>Le projet ne sera pas importé car il n'est pas valide.</translation>
    </message>
    <message>
        <source>The connection settings in the backup differ from the current ones. Do you want to use them?</source>
        <translation>Les paramètres de connexion de la sauvegarde diffèrent des paramètres actuels. Voulez-vous les utiliser ?</translation>
    </message>
    <message>
        <source>The web site could not be imported.</source>
        <translation>Le site web n&apos;a pas pu être importé.</translation>
    </message>
    <message>
        <source>Can&apos;t write in the folder %1</source>
        <translation>Impossible d&apos;écrire dans le dossier %1</translation>
    </message>
</context>
<context>
    <name>UITessalineBackupManager</name>
    <message>
        <source>Details.</source>
        <translation>Détails.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l'utilisateur</translation>
    </message>
    <message>
        <source>The archive seem corrupt</source>
        <translation>L'archive semble corrompue</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Backup failed.</source>
        <translation>La sauvegarde a échoué.</translation>
    </message>
    <message>
        <source>Restore completed successfully.</source>
        <translation>Restauration réussie.</translation>
    </message>
    <message>
        <source>Restore failed.</source>
        <translation>La restauration a échoué.</translation>
    </message>
    <message>
        <source>The archive seem corrupted</source>
        <translation>L'archive semble corrompue</translation>
    </message>
    <message>
        <source>You can backup your website directly save your folder %1</source>
        <translation>Vous pouvez sauvegarder votre site en copiant directement votre dossier %1</translation>
    </message>
    <message>
        <source>No valid project to use.</source>
        <translation>Aucun projet valide à utiliser.</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>Le dossier choisi ne contient pas de site web valide.</translation>
    </message>
    <message>
        <source>Please select a valid project.</source>
        <translation>Veuillez choisir un projet valide.</translation>
    </message>
    <message>
        <source>Removing old copy...</source>
        <translation>Suppression de l'ancienne copie...</translation>
    </message>
    <message>
        <source>Can't delete old copy: %1</source>
        <translation>Impossible de supprimer l'ancienne copie : %1</translation>
    </message>
    <message>
        <source>The restoration will abort.</source>
        <translation>La restauration va être interrompue.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying new copy...</source>
        <translation>Copie de la nouvelle version...</translation>
    </message>
    <message>
        <source>Can't move new copy: %1</source>
        <translation>Impossible de déplacer la nouvelle copie : %1</translation>
    </message>
    <message>
        <source>Loading Site...</source>
        <translation>Chargement du site...</translation>
    </message>
    <message>
        <source>The backup could not be written to %1</source>
        <translation>La sauvegarde n&apos;a pas pu être écrite dans %1</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>Can't load source translation:
        %1</source>
        <translation>Impossible de charger la traduction source :
        %1</translation>
    </message>
    <message>
        <source>Can't load target file:
        %1</source>
        <translation>Impossible de charger le fichier cible :
        %1</translation>
    </message>
    <message>
        <source>An error occure while saving file :
        %1</source>
        <translation>Une erreur s'est produite lors de l'enregistrement du fichier :
        %1</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_settings1Class</name>
    <message>
        <source>inspect_photoalbum_settings1Class</source>
        <translation>Réglages de l'album photo</translation>
    </message>
    <message>
        <source>Image navigator</source>
        <translation>Navigateur d'images</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Thumbnail border</source>
        <translation>Bordure des vignettes</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Comment zone</source>
        <translation>Zone de commentaire</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Main image zone</source>
        <translation>Zone de l'image principale</translation>
    </message>
    <message>
        <source>Size Border</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barre de navigation</translation>
    </message>
    <message>
        <source>Button normal / over</source>
        <translation>Bouton normal / survolé</translation>
    </message>
    <message>
        <source>Gradient Background</source>
        <translation>Fond en dégradé</translation>
    </message>
    <message>
        <source>Shadow under buttons</source>
        <translation>Ombre sous les boutons</translation>
    </message>
    <message>
        <source>Enable slideshow</source>
        <translation>Activer le diaporama</translation>
    </message>
    <message>
        <source>Delay between images</source>
        <translation>Délai entre les images</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Random slideshow</source>
        <translation>Diaporama aléatoire</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Thumbnails direction</source>
        <translation>Sens des vignettes</translation>
    </message>
    <message>
        <source>Thumbnail size in percent</source>
        <translation>Taille des vignettes en pourcentage</translation>
    </message>
    <message>
        <source>Navbar position</source>
        <translation>Position de la barre de navigation</translation>
    </message>
    <message>
        <source>Thumbnail spacing</source>
        <translation>Espacement des vignettes</translation>
    </message>
    <message>
        <source>Thumbnails size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>Full page mode</source>
        <translation>Mode pleine page</translation>
    </message>
    <message>
        <source>Display image number</source>
        <translation>Afficher le numéro de l'image</translation>
    </message>
    <message>
        <source>Display image filename</source>
        <translation>Afficher le nom du fichier</translation>
    </message>
    <message>
        <source>Display comment</source>
        <translation>Afficher le commentaire</translation>
    </message>
    <message>
        <source>Display comment in tooltip if tooltip is not defined</source>
        <translation>Afficher le commentaire dans l'infobulle si l'infobulle n'est pas définie</translation>
    </message>
    <message>
        <source>Display tooltip</source>
        <translation>Afficher l'infobulle</translation>
    </message>
    <message>
        <source>Display comment zone</source>
        <translation>Afficher la zone de commentaire</translation>
    </message>
    <message>
        <source>Enable comment closing</source>
        <translation>Permettre de fermer le commentaire</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
    <message>
        <source>Image compression</source>
        <translation>Compression des images</translation>
    </message>
    <message>
        <source>Advanced layout</source>
        <translation>Disposition avancée</translation>
    </message>
    <message>
        <source>Fullpage mode</source>
        <translation>Mode pleine page</translation>
    </message>
    <message>
        <source>Full page background</source>
        <translation>Fond de la pleine page</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Couleur(s)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Has fullpage mode</source>
        <translation>Mode pleine page</translation>
    </message>
    <message>
        <source>You can generate third party gallery plugins</source>
        <translation>Vous pouvez générer des galeries externes</translation>
    </message>
    <message>
        <source>Plugin file</source>
        <translation>Fichier de la galerie</translation>
    </message>
    <message>
        <source>Plugin display</source>
        <translation>Affichage de la galerie</translation>
    </message>
    <message>
        <source>Display plugin when album is maximized</source>
        <translation>Afficher la galerie quand l'album est agrandi</translation>
    </message>
    <message>
        <source>Edit object variables</source>
        <translation>Modifier les variables de l'objet</translation>
    </message>
    <message>
        <source>Edit Xml variables</source>
        <translation>Modifier les variables XML</translation>
    </message>
</context>
<context>
    <name>InspectorPhotoAlbum_settings1</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Colors / Design</source>
        <translation>Couleurs / Apparence</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Sélecteur</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Galeries externes</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Default compression (recommended)</source>
        <translation>Compression par défaut (recommandé)</translation>
    </message>
    <message>
        <source>Better quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Lowest quality</source>
        <translation>Qualité minimale</translation>
    </message>
    <message>
        <source>Mosaic image</source>
        <translation>Image en mosaïque</translation>
    </message>
    <message>
        <source>Stretch image</source>
        <translation>Image étirée</translation>
    </message>
    <message>
        <source>No plugin</source>
        <translation>Aucune galerie</translation>
    </message>
    <message>
        <source>You can put PRO version of this plugin below</source>
        <translation>Vous pouvez placer ci-dessous la version PRO de cette galerie</translation>
    </message>
    <message>
        <source>Buy PRO version</source>
        <translation>Acheter la version PRO (%1)</translation>
    </message>
    <message>
        <source>Optional xml variables</source>
        <translation>Variables XML facultatives</translation>
    </message>
    <message>
        <source>Optional object variables</source>
        <translation>Variables facultatives de l'objet</translation>
    </message>
</context>
<context>
    <name>VrenkModuleMarketPlace</name>
    <message>
        <source>Shop properties</source>
        <translation>Propriétés de la boutique</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>Nouvel article %1</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>You can add articles by cliking on Add button</source>
        <translation>Ajoutez des articles avec le bouton Ajouter des articles</translation>
    </message>
    <message>
        <source>You have to click on '%1' to ebusiness works well</source>
        <translation>Cliquez sur « %1 » pour configurer les paiements de la boutique</translation>
    </message>
</context>
<context>
    <name>inspect_marketplace_generalClass</name>
    <message>
        <source>Market Settings</source>
        <translation>Options de la boutique</translation>
    </message>
    <message>
        <source>inspect_marketplace_generalClass</source>
        <translation>Articles de la boutique</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_general</name>
    <message>
        <source>Add item(s)</source>
        <translation>Ajouter des articles</translation>
    </message>
    <message>
        <source>Remove item(s)</source>
        <translation>Supprimer les articles sélectionnés</translation>
    </message>
    <message>
        <source>Move item(s) up</source>
        <translation>Monter les articles sélectionnés</translation>
    </message>
    <message>
        <source>Move item(s) down</source>
        <translation>Descendre les articles sélectionnés</translation>
    </message>
    <message>
        <source>Item properties</source>
        <translation>Propriétés de l&apos;article</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>Nouvel article %1</translation>
    </message>
</context>
<context>
    <name>MarketListViewItem</name>
    <message>
        <source>Untitled Item</source>
        <translation>Article sans titre</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_design</name>
    <message>
        <source>Global Layout zone</source>
        <translation>Zone de l&apos;article</translation>
    </message>
    <message>
        <source>Description Layout zone</source>
        <translation>Zone de la description</translation>
    </message>
    <message>
        <source>Price Layout zone</source>
        <translation>Zone du prix</translation>
    </message>
    <message>
        <source>Image Layout zone</source>
        <translation>Zone de l&apos;image</translation>
    </message>
</context>
<context>
    <name>inspect_marketplace_designClass</name>
    <message>
        <source>inspect_marketplace_designClass</source>
        <translation>Apparence de la boutique</translation>
    </message>
    <message>
        <source>Product layout management:</source>
        <translation>Disposition des articles :</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L :</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>Design and Colors</source>
        <translation>Apparence et couleurs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Global outer margin</source>
        <translation>Marge extérieure</translation>
    </message>
    <message>
        <source>Global inner margin</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texte de la description</translation>
    </message>
    <message>
        <source>Outer margin</source>
        <translation>Marge extérieure</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Price text</source>
        <translation>Texte du prix</translation>
    </message>
    <message>
        <source>Image has shadow</source>
        <translation>Ombre sous l&apos;image</translation>
    </message>
    <message>
        <source>Crop thumbnail</source>
        <translation>Recadrer la vignette</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>General display options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Display card link</source>
        <translation>Afficher le lien vers le panier</translation>
    </message>
    <message>
        <source>Card link</source>
        <translation>Lien vers le panier</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Activer la vectorisation du texte</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlgClass</name>
    <message>
        <source>Edit product</source>
        <translation>Modifier l&apos;article</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Item unavailable</source>
        <translation>Article indisponible</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Edit details article link</source>
        <translation>Modifier le lien des détails de l&apos;article</translation>
    </message>
    <message>
        <source>Product code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Custom Price:</source>
        <translation>Prix personnalisé :</translation>
    </message>
    <message>
        <source>You can define option list for yours articles like color/size choice</source>
        <translation>Vous pouvez définir des listes d&apos;options pour vos articles, comme un choix de couleur ou de taille</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Previous article</source>
        <translation>Article précédent</translation>
    </message>
    <message>
        <source>Next article</source>
        <translation>Article suivant</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlg</name>
    <message>
        <source>Add a new option</source>
        <translation>Ajouter une nouvelle valeur</translation>
    </message>
    <message>
        <source>Remove the selected option</source>
        <translation>Supprimer la valeur sélectionnée</translation>
    </message>
    <message>
        <source>Edit the selected option</source>
        <translation>Modifier la valeur sélectionnée</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>New option value %1</source>
        <translation>Nouvelle valeur %1</translation>
    </message>
    <message>
        <source>Save datas...</source>
        <translation>Enregistrer les données...</translation>
    </message>
    <message>
        <source>Datas have changed, do you want to save them ?</source>
        <translation>Les données ont changé, voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>If you click &apos;No&apos; the changes will be lost.</source>
        <translation>Si vous cliquez sur « Non », les modifications seront perdues.</translation>
    </message>
</context>
<context>
    <name>SettingsSaving</name>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>The changes last only until the program ends.</source>
        <translation>Les modifications ne durent que jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
</context>
<context>
    <name>TargetCheck</name>
    <message>
        <source>The site&apos;s publication record on the server is larger than %1 MB: it is not believed.</source>
        <translation>Le registre de publication du site sur le serveur dépasse %1 Mo : il n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server is another site&apos;s, or damaged: it is not believed.</source>
        <translation>Le registre de publication du site sur le serveur est celui d&apos;un autre site, ou il est endommagé : il n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server is in the older, unsealed form, although this computer sealed it: it is not believed.</source>
        <translation>Le registre de publication du site sur le serveur a la forme ancienne, non scellée, alors que cet ordinateur l&apos;avait scellé : il n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server is damaged: it is not believed.</source>
        <translation>Le registre de publication du site sur le serveur est endommagé : il n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server names a file outside the site (%1): it is not believed.</source>
        <translation>Le registre de publication du site sur le serveur nomme un fichier hors du site (%1) : il n&apos;est pas pris en compte.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>WebSpaceCertificateTrust</name>
    <message>
        <source>The server&apos;s certificate changed</source>
        <translation>Le certificat du serveur a changé</translation>
    </message>
    <message>
        <source>The server&apos;s certificate changed: %1 now presents the certificate
%2
where it was known by the certificate
%3.

Your host may have renewed it, or someone may be answering in its place to take your password. The password has not been sent.

Trust the new certificate and go on?</source>
        <translation>Le certificat du serveur a changé : %1 présente maintenant le certificat
%2
alors qu&apos;il était connu par le certificat
%3.

Votre hébergeur l&apos;a peut-être renouvelé, ou quelqu&apos;un répond peut-être à sa place pour obtenir votre mot de passe. Le mot de passe n&apos;a pas été envoyé.

Faire confiance au nouveau certificat et continuer ?</translation>
    </message>
</context>
</TS>
