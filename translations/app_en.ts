<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CountryMessages</name>
    <message>
        <source>aa_language</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>ab_language</source>
        <translation>Abkhazian</translation>
    </message>
    <message>
        <source>ae_language</source>
        <translation>Avestan</translation>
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
        <translation>Amharic</translation>
    </message>
    <message>
        <source>an_language</source>
        <translation>Aragonese</translation>
    </message>
    <message>
        <source>ar_language</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>as_language</source>
        <translation>Assamese</translation>
    </message>
    <message>
        <source>av_language</source>
        <translation>Avaric</translation>
    </message>
    <message>
        <source>ay_language</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>az_language</source>
        <translation>Azerbaijani</translation>
    </message>
    <message>
        <source>ba_language</source>
        <translation>Bashkir</translation>
    </message>
    <message>
        <source>be_language</source>
        <translation>Belarusian</translation>
    </message>
    <message>
        <source>bg_language</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>bh_language</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <source>bi_language</source>
        <translation>Bislama</translation>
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
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>br_language</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>bs_language</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>ca_language</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>ce_language</source>
        <translation>Chechen</translation>
    </message>
    <message>
        <source>ch_language</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>co_language</source>
        <translation>Corsican</translation>
    </message>
    <message>
        <source>cr_language</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>cs_language</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>cu_language</source>
        <translation>Church Slavic</translation>
    </message>
    <message>
        <source>cv_language</source>
        <translation>Chuvash</translation>
    </message>
    <message>
        <source>cy_language</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>da_language</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>de_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>dv_language</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>dz_language</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>ee_language</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>el_language</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>en_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>eo_language</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>es_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>et_language</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>eu_language</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>fa_language</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>ff_language</source>
        <translation>Fulah</translation>
    </message>
    <message>
        <source>fi_language</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>fj_language</source>
        <translation>Fijian</translation>
    </message>
    <message>
        <source>fo_language</source>
        <translation>Faroese</translation>
    </message>
    <message>
        <source>fr_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>fy_language</source>
        <translation>Western Frisian</translation>
    </message>
    <message>
        <source>ga_language</source>
        <translation>Irish</translation>
    </message>
    <message>
        <source>gd_language</source>
        <translation>Gaelic</translation>
    </message>
    <message>
        <source>gl_language</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>gn_language</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>gu_language</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>gv_language</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>ha_language</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>he_language</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>hi_language</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ho_language</source>
        <translation>Hiri Motu</translation>
    </message>
    <message>
        <source>hr_language</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>ht_language</source>
        <translation>Haitian</translation>
    </message>
    <message>
        <source>hu_language</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>hy_language</source>
        <translation>Armenian</translation>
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
        <translation>Indonesian</translation>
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
        <translation>Sichuan Yi</translation>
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
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>it_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>iu_language</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>ja_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>jv_language</source>
        <translation>Javanese</translation>
    </message>
    <message>
        <source>ka_language</source>
        <translation>Georgian</translation>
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
        <translation>Greenlandic</translation>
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
        <translation>Korean</translation>
    </message>
    <message>
        <source>kr_language</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <source>ks_language</source>
        <translation>Kashmiri</translation>
    </message>
    <message>
        <source>ku_language</source>
        <translation>Kurdish</translation>
    </message>
    <message>
        <source>kv_language</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>kw_language</source>
        <translation>Cornish</translation>
    </message>
    <message>
        <source>ky_language</source>
        <translation>Kyrgyz</translation>
    </message>
    <message>
        <source>la_language</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>lb_language</source>
        <translation>Luxembourgish</translation>
    </message>
    <message>
        <source>lg_language</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>li_language</source>
        <translation>Limburgan</translation>
    </message>
    <message>
        <source>ln_language</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>lo_language</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>lt_language</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>lu_language</source>
        <translation>Luba-Katanga</translation>
    </message>
    <message>
        <source>lv_language</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>mg_language</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <source>mh_language</source>
        <translation>Marshallese</translation>
    </message>
    <message>
        <source>mi_language</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>mk_language</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>ml_language</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>mn_language</source>
        <translation>Mongolian</translation>
    </message>
    <message>
        <source>mr_language</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>ms_language</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>mt_language</source>
        <translation>Maltese</translation>
    </message>
    <message>
        <source>my_language</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>na_language</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>nb_language</source>
        <translation>Norwegian Bokmål</translation>
    </message>
    <message>
        <source>nd_language</source>
        <translation>North Ndebele</translation>
    </message>
    <message>
        <source>ne_language</source>
        <translation>Nepali</translation>
    </message>
    <message>
        <source>ng_language</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>nl_language</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>nn_language</source>
        <translation>Norwegian Nynorsk</translation>
    </message>
    <message>
        <source>no_language</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>nr_language</source>
        <translation>South Ndebele</translation>
    </message>
    <message>
        <source>nv_language</source>
        <translation>Navajo</translation>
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
        <translation>Ossetian</translation>
    </message>
    <message>
        <source>pa_language</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>pi_language</source>
        <translation>Pali</translation>
    </message>
    <message>
        <source>pl_language</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>ps_language</source>
        <translation>Pashto</translation>
    </message>
    <message>
        <source>pt_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>qu_language</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>rm_language</source>
        <translation>Romansh</translation>
    </message>
    <message>
        <source>rn_language</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>ro_language</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>ru_language</source>
        <translation>Russian</translation>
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
        <translation>Sardinian</translation>
    </message>
    <message>
        <source>sd_language</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>se_language</source>
        <translation>Northern Sami</translation>
    </message>
    <message>
        <source>sg_language</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>si_language</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>sk_language</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>sl_language</source>
        <translation>Slovenian</translation>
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
        <translation>Albanian</translation>
    </message>
    <message>
        <source>sr_language</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>ss_language</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>st_language</source>
        <translation>Southern Sotho</translation>
    </message>
    <message>
        <source>su_language</source>
        <translation>Sundanese</translation>
    </message>
    <message>
        <source>sv_language</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>sw_language</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>ta_language</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>te_language</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>tg_language</source>
        <translation>Tajik</translation>
    </message>
    <message>
        <source>th_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>ti_language</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>tk_language</source>
        <translation>Turkmen</translation>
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
        <translation>Tongan</translation>
    </message>
    <message>
        <source>tr_language</source>
        <translation>Turkish</translation>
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
        <translation>Tahitian</translation>
    </message>
    <message>
        <source>ug_language</source>
        <translation>Uighur</translation>
    </message>
    <message>
        <source>uk_language</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>ur_language</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>uz_language</source>
        <translation>Uzbek</translation>
    </message>
    <message>
        <source>ve_language</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>vi_language</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>vo_language</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>wa_language</source>
        <translation>Walloon</translation>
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
        <translation>Chinese</translation>
    </message>
    <message>
        <source>zu_language</source>
        <translation>Zulu</translation>
    </message>
    <message>
        <source>AD_country</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>AE_country</source>
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <source>AF_country</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>AG_country</source>
        <translation>Antigua and Barbuda</translation>
    </message>
    <message>
        <source>AI_country</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>AL_country</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>AM_country</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>AN_country</source>
        <translation>Netherlands Antilles</translation>
    </message>
    <message>
        <source>AO_country</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>AQ_country</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>AR_country</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>AS_country</source>
        <translation>American Samoa</translation>
    </message>
    <message>
        <source>AT_country</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>AU_country</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>AW_country</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>AZ_country</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>BA_country</source>
        <translation>Bosnia and Herzegovina</translation>
    </message>
    <message>
        <source>BB_country</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>BD_country</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>BE_country</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>BF_country</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>BG_country</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>BH_country</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>BI_country</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>BJ_country</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>BL_country</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>BM_country</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>BN_country</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>BO_country</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>BR_country</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>BS_country</source>
        <translation>The Bahamas</translation>
    </message>
    <message>
        <source>BT_country</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>BV_country</source>
        <translation>Bouvet Island</translation>
    </message>
    <message>
        <source>BW_country</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>BY_country</source>
        <translation>Belarus</translation>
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
        <translation>Democratic Republic of the Congo</translation>
    </message>
    <message>
        <source>CF_country</source>
        <translation>Central African Republic</translation>
    </message>
    <message>
        <source>CG_country</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>CH_country</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>CI_country</source>
        <translation>Côte d Ivoire</translation>
    </message>
    <message>
        <source>CK_country</source>
        <translation>Cook Islands</translation>
    </message>
    <message>
        <source>CL_country</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>CM_country</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>CN_country</source>
        <translation>China</translation>
    </message>
    <message>
        <source>CO_country</source>
        <translation>Colombia</translation>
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
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>CX_country</source>
        <translation>Christmas Island</translation>
    </message>
    <message>
        <source>CY_country</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>CZ_country</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <source>DE_country</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>DJ_country</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>DK_country</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>DM_country</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>DO_country</source>
        <translation>Dominican Republic</translation>
    </message>
    <message>
        <source>DZ_country</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>EC_country</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>EE_country</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>EG_country</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>EH_country</source>
        <translation>Western Sahara</translation>
    </message>
    <message>
        <source>ER_country</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>ES_country</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>ET_country</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>FI_country</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>FJ_country</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>FK_country</source>
        <translation>Falkland Islands (Islas Malvinas)</translation>
    </message>
    <message>
        <source>FM_country</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>FO_country</source>
        <translation>Faroe Islands</translation>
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
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>GD_country</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>GE_country</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>GF_country</source>
        <translation>French Guiana</translation>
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
        <translation>Greenland</translation>
    </message>
    <message>
        <source>GM_country</source>
        <translation>The Gambia</translation>
    </message>
    <message>
        <source>GN_country</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>GP_country</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>GQ_country</source>
        <translation>Equatorial Guinea</translation>
    </message>
    <message>
        <source>GR_country</source>
        <translation>Greece</translation>
    </message>
    <message>
        <source>GS_country</source>
        <translation>South Georgia</translation>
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
        <translation>Guinea-Bissau</translation>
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
        <translation>Heard Island and McDonald Islands</translation>
    </message>
    <message>
        <source>HN_country</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HR_country</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>HT_country</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>HU_country</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>ID_country</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>IE_country</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>IL_country</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>IN_country</source>
        <translation>India</translation>
    </message>
    <message>
        <source>IO_country</source>
        <translation>British Indian Ocean Territory</translation>
    </message>
    <message>
        <source>IQ_country</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>IR_country</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>IS_country</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>IT_country</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>JM_country</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>JO_country</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>JP_country</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>KE_country</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>KG_country</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>KH_country</source>
        <translation>Cambodia</translation>
    </message>
    <message>
        <source>KI_country</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>KM_country</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>KN_country</source>
        <translation>Saint Kitts and Nevis</translation>
    </message>
    <message>
        <source>KP_country</source>
        <translation>North Korea</translation>
    </message>
    <message>
        <source>KR_country</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <source>KW_country</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>KY_country</source>
        <translation>Cayman Islands</translation>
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
        <translation>Lebanon</translation>
    </message>
    <message>
        <source>LC_country</source>
        <translation>Saint Lucia</translation>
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
        <translation>Liberia</translation>
    </message>
    <message>
        <source>LS_country</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>LT_country</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>LU_country</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>LV_country</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>LY_country</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>MA_country</source>
        <translation>Morocco</translation>
    </message>
    <message>
        <source>MC_country</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>MD_country</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>MG_country</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>MH_country</source>
        <translation>Marshall Islands</translation>
    </message>
    <message>
        <source>MK_country</source>
        <translation>Macedonia (Former Yugoslav Republic of)</translation>
    </message>
    <message>
        <source>ML_country</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>MM_country</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>MN_country</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>MO_country</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>MP_country</source>
        <translation>Northern Marianas</translation>
    </message>
    <message>
        <source>MQ_country</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>MR_country</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>MS_country</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>MT_country</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>MU_country</source>
        <translation>Mauritius</translation>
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
        <translation>Mexico</translation>
    </message>
    <message>
        <source>MY_country</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>MZ_country</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>NA_country</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>NC_country</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>NE_country</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>NF_country</source>
        <translation>Norfolk Island</translation>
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
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>NO_country</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>NP_country</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>NR_country</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>NU_country</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>NZ_country</source>
        <translation>New Zealand</translation>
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
        <translation>Peru</translation>
    </message>
    <message>
        <source>PF_country</source>
        <translation>French Polynesia</translation>
    </message>
    <message>
        <source>PG_country</source>
        <translation>Papua New Guinea</translation>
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
        <translation>Poland</translation>
    </message>
    <message>
        <source>PM_country</source>
        <translation>Saint Pierre and Miquelon</translation>
    </message>
    <message>
        <source>PN_country</source>
        <translation>Pitcairn Islands</translation>
    </message>
    <message>
        <source>PR_country</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>PT_country</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>PW_country</source>
        <translation>Palau</translation>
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
        <translation>Romania</translation>
    </message>
    <message>
        <source>RU_country</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>RW_country</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>SA_country</source>
        <translation>Saudi Arabia</translation>
    </message>
    <message>
        <source>SB_country</source>
        <translation>Solomon Islands</translation>
    </message>
    <message>
        <source>SC_country</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>SD_country</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>SE_country</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>SG_country</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>SH_country</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>SI_country</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>SJ_country</source>
        <translation>Svalbard and Jan Mayen</translation>
    </message>
    <message>
        <source>SK_country</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>SL_country</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>SM_country</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>SN_country</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>SO_country</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>SR_country</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>SV_country</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>SY_country</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>SZ_country</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>TC_country</source>
        <translation>Turks and Caicos Islands</translation>
    </message>
    <message>
        <source>TD_country</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>TF_country</source>
        <translation>French Southern Territories</translation>
    </message>
    <message>
        <source>TG_country</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>TH_country</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>TJ_country</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>TK_country</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>TL_country</source>
        <translation>East Timor</translation>
    </message>
    <message>
        <source>TM_country</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>TN_country</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>TO_country</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>TR_country</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>TT_country</source>
        <translation>Trinidad and Tobago</translation>
    </message>
    <message>
        <source>TV_country</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>TW_country</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>TZ_country</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>UA_country</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>UG_country</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>US_country</source>
        <translation>United States</translation>
    </message>
    <message>
        <source>UY_country</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>UZ_country</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>VA_country</source>
        <translation>Vatican City</translation>
    </message>
    <message>
        <source>VC_country</source>
        <translation>Saint Vincent and the Grenadines</translation>
    </message>
    <message>
        <source>VE_country</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>VG_country</source>
        <translation>British Virgin Islands</translation>
    </message>
    <message>
        <source>VI_country</source>
        <translation>United States Virgin Islands</translation>
    </message>
    <message>
        <source>VN_country</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>VU_country</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>WF_country</source>
        <translation>Wallis and Futuna</translation>
    </message>
    <message>
        <source>WS_country</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>YE_country</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>YT_country</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>YU_country</source>
        <translation>Yugoslavia</translation>
    </message>
    <message>
        <source>ZA_country</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>ZM_country</source>
        <translation>Zambia</translation>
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
        <translation>Make the color transparent</translation>
    </message>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Pick a color on the screen</translation>
    </message>
</context>
<context>
    <name>ProjectGeneration</name>
    <message>
        <source>generation_resource %1</source>
        <translation>Generating %1</translation>
    </message>
    <message>
        <source>error building %1</source>
        <translation>Error building %1</translation>
    </message>
    <message>
        <source>Build modified element of website...</source>
        <translation>Building the modified elements of the website...</translation>
    </message>
    <message>
        <source>general_info_build_pages</source>
        <translation>Building the pages</translation>
    </message>
    <message>
        <source>general_info_build_images</source>
        <translation>Building the images</translation>
    </message>
    <message>
        <source>Create font library %1</source>
        <translation>Create font library %1</translation>
    </message>
    <message>
        <source>Site screenshot updated !</source>
        <translation>Site screenshot updated!</translation>
    </message>
    <message>
        <source>Can&apos;t update site screenshot (error copy)</source>
        <translation>Can&apos;t update site screenshot (error copy)</translation>
    </message>
    <message>
        <source>Site map updated !</source>
        <translation>Site map updated!</translation>
    </message>
    <message>
        <source>Web site %1 files + %2 images (size=%3)</source>
        <translation>Website %1 files + %2 images (size=%3)</translation>
    </message>
    <message>
        <source>The work folder %1 is not cleaned up: %2</source>
        <translation>The work folder %1 is not cleaned up: %2</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>it is not an absolute path</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>it is a root folder</source>
        <translation>it is a root folder</translation>
    </message>
    <message>
        <source>it is the home folder</source>
        <translation>it is the home folder</translation>
    </message>
    <message>
        <source>it holds the project</source>
        <translation>it holds the project</translation>
    </message>
    <message>
        <source>The page %1 could not be built: %2 could not be written.</source>
        <translation>The page %1 could not be built: %2 could not be written.</translation>
    </message>
    <message>
        <source>The page %1 could not be built: %2: %3</source>
        <translation>The page %1 could not be built: %2: %3</translation>
    </message>
    <message>
        <source>The picture %1 could not be written.</source>
        <translation>The picture %1 could not be written.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>The picture %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The file %1 of the site could not be written: %2</source>
        <translation>The file %1 of the site could not be written: %2</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialog</name>
    <message>
        <source>title</source>
        <translation>Resources manager</translation>
    </message>
    <message>
        <source>error can&apos;t retriece save page property!</source>
        <translation>error can&apos;t retrieve the page&apos;s saved state!</translation>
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
        <translation>Resources manager</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing pictures.</source>
        <translation>Organize your Internet site&apos;s resources by adding or removing pictures.</translation>
    </message>
    <message>
        <source>The pictures will be automatically imported in your project.</source>
        <translation>The pictures will be automatically imported in your project.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Add images</translation>
    </message>
    <message>
        <source>Clean obsolete images</source>
        <translation>Clean obsolete images</translation>
    </message>
    <message>
        <source>tab:Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing files.</source>
        <translation>Organize your Internet site&apos;s resources by adding or removing files.</translation>
    </message>
    <message>
        <source>The files will be automatically imported in your project.</source>
        <translation>The files will be automatically imported in your project.</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Clean obsolete files</source>
        <translation>Clean obsolete files</translation>
    </message>
    <message>
        <source>tab:files</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>PickerGradientWidget</name>
    <message>
        <source>Has gradient</source>
        <translation>Gradient</translation>
    </message>
</context>
<context>
    <name>PickerImageWidget</name>
    <message>
        <source>clic here to select an image</source>
        <translation>Click here to select an image</translation>
    </message>
    <message>
        <source>clic here to remove img</source>
        <translation>Click here to remove the image</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Q3FileDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>VirtualFileSystem</name>
    <message>
        <source>Invalid Account</source>
        <translation>Invalid Account</translation>
    </message>
    <message>
        <source>Bad Credentials</source>
        <translation>Bad Credentials</translation>
    </message>
    <message>
        <source>The login to %1 failed: %2</source>
        <translation>The login to %1 failed: %2</translation>
    </message>
    <message>
        <source>The server %1 did not answer at the login.</source>
        <translation>The server %1 did not answer at the login.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>The server %1 stopped answering.</translation>
    </message>
</context>
<context>
    <name>VFSLocal</name>
    <message>
        <source>Folder don&apos;t exists: %1</source>
        <translation>Folder don&apos;t exists: %1</translation>
    </message>
    <message>
        <source>Target exists, and want not to force: %1</source>
        <translation>Target exists, and want not to force: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete target: %1</source>
        <translation>Can&apos;t delete target: %1</translation>
    </message>
    <message>
        <source>Can&apos;t create target folder for file: %1</source>
        <translation>Can&apos;t create target folder for file: %1</translation>
    </message>
    <message>
        <source>Can&apos;t create target: %1</source>
        <translation>Can&apos;t create target: %1</translation>
    </message>
    <message>
        <source>An error occurred while writing data for %1</source>
        <translation>An error occurred while writing data for %1</translation>
    </message>
    <message>
        <source>Source %1 not exists</source>
        <translation>Source %1 not exists</translation>
    </message>
    <message>
        <source>Can&apos;t copy file: %1</source>
        <translation>Can&apos;t copy file: %1</translation>
    </message>
    <message>
        <source>An error occurred while copying file: %1</source>
        <translation>An error occurred while copying file: %1</translation>
    </message>
    <message>
        <source>Resource not exists: %1</source>
        <translation>Resource not exists: %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove resource: %1</source>
        <translation>Can&apos;t remove resource: %1</translation>
    </message>
    <message>
        <source>Can&apos;t create folder: %1</source>
        <translation>Can&apos;t create folder: %1</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Abort by user</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Can&apos;t write %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>the server reset the connection.</source>
        <translation>the server reset the connection.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate changed: %1 presented the certificate %2 where it was known by the certificate %3. Someone may be answering in its place; the password was not sent.</source>
        <translation>The server&apos;s certificate changed: %1 presented the certificate %2 where it was known by the certificate %3. Someone may be answering in its place; the password was not sent.</translation>
    </message>
    <message>
        <source>%1 refuses TLS, which its address asks for; the password was not sent.</source>
        <translation>%1 refuses TLS, which its address asks for; the password was not sent.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Invalid name: %1</source>
        <translation>Invalid name: %1</translation>
    </message>
    <message>
        <source>Invalid host name</source>
        <translation>Invalid host name</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Connecting to host failed:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Login failed:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Listing directory failed:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Changing directory failed:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Downloading file failed:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Uploading file failed:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Removing file failed:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>Creating directory failed:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>Removing directory failed:
%1</translation>
    </message>
    <message>
        <source>%1 protected the login with TLS before and now refuses it; the password was not sent. If the server no longer offers TLS, choose &quot;FTP without TLS...&quot; in the web space&apos;s properties.</source>
        <translation>%1 protected the login with TLS before and now refuses it; the password was not sent. If the server no longer offers TLS, choose &quot;FTP without TLS...&quot; in the web space&apos;s properties.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>Renaming file failed:
%1</source>
        <translation>Renaming file failed:
%1</translation>
    </message>
    <message>
        <source>the server answered &quot;%1&quot; and never said it was done.</source>
        <translation>the server answered &quot;%1&quot; and never said it was done.</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <translation>Operation timeout</translation>
    </message>
</context>
<context>
    <name>FtpCommander</name>
    <message>
        <source>The server reset the connection at the login.</source>
        <translation>The server reset the connection at the login.</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <translation>Operation timeout</translation>
    </message>
    <message>
        <source>Operation aborted by user</source>
        <translation>Operation aborted by user</translation>
    </message>
    <message>
        <source>Login or Password incorrect.</source>
        <translation>Login or Password incorrect.</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to store %1.</source>
        <translation>
            <numerusform>The server closed the connection %n time in a row when asked to store %1.</numerusform>
            <numerusform>The server closed the connection %n times in a row when asked to store %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to delete %1.</source>
        <translation>
            <numerusform>The server closed the connection %n time in a row when asked to delete %1.</numerusform>
            <numerusform>The server closed the connection %n times in a row when asked to delete %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to remove the folder %1.</source>
        <translation>
            <numerusform>The server closed the connection %n time in a row when asked to remove the folder %1.</numerusform>
            <numerusform>The server closed the connection %n times in a row when asked to remove the folder %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked to rename %1.</source>
        <translation>
            <numerusform>The server closed the connection %n time in a row when asked to rename %1.</numerusform>
            <numerusform>The server closed the connection %n times in a row when asked to rename %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in a row when asked for %1.</source>
        <translation>
            <numerusform>The server closed the connection %n time in a row when asked for %1.</numerusform>
            <numerusform>The server closed the connection %n times in a row when asked for %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection %n time(s) in all, the last time when asked about %1.</source>
        <translation>
            <numerusform>The server closed the connection %n time in all, the last time when asked about %1.</numerusform>
            <numerusform>The server closed the connection %n times in all, the last time when asked about %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not reach the folder of %1 on the server: its path leads round in circles (%n change(s) of folder).</source>
        <translation>
            <numerusform>Could not reach the folder of %1 on the server: its path leads round in circles (%n change of folder).</numerusform>
            <numerusform>Could not reach the folder of %1 on the server: its path leads round in circles (%n changes of folder).</numerusform>
        </translation>
    </message>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>The server cannot be reached: %1</translation>
    </message>
</context>
<context>
    <name>WysiwygInspector</name>
    <message>
        <source>Properties inspector (%1 elements)</source>
        <translation>Properties inspector (%1 elements)</translation>
    </message>
</context>
<context>
    <name>inspect_geometryClass</name>
    <message>
        <source>inspect_geometryClass</source>
        <translation>Position and size</translation>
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
        <translation>Size</translation>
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
        <translation>W:</translation>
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
        <translation>Keep proportion</translation>
    </message>
    <message>
        <source>Set original size</source>
        <translation>Set original size</translation>
    </message>
</context>
<context>
    <name>WysiwygUndoHistoryDialogClass</name>
    <message>
        <source>Undo Redo history</source>
        <translation>Undo Redo history</translation>
    </message>
</context>
<context>
    <name>TaggedTextScanner</name>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Some components of these pages could not be read and were left out:</source>
        <translation>Some components of these pages could not be read and were left out:</translation>
    </message>
    <message>
        <source>Saving such a page removes them from its file.</source>
        <translation>Saving such a page removes them from its file.</translation>
    </message>
    <message>
        <source>application already started</source>
        <translation>The application is already running.</translation>
    </message>
    <message>
        <source>%1 files are read only in your user path=%2</source>
        <translation>%1 files are read only in your user folder %2</translation>
    </message>
    <message>
        <source>tooltip_visit_current_site %1</source>
        <translation>Visit the published site: %1</translation>
    </message>
    <message>
        <source>msgbox_confirm_import_project</source>
        <translation>Do you want to replace the current website with the chosen one?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the current web site will be permanently deleted.</source>
        <translation>If you click on &quot;yes&quot;, the current website will be permanently deleted.</translation>
    </message>
    <message>
        <source>%1 – site %3 (%2)</source>
        <translation>%1 – site %3 (%2)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>The page has to be saved to perform this operation</translation>
    </message>
    <message>
        <source>Save the current page and retry.</source>
        <translation>Save the current page and retry.</translation>
    </message>
    <message>
        <source>Can&apos;t do this operation,Host is not set</source>
        <translation>No host is chosen yet: choose your host first.</translation>
    </message>
    <message>
        <source>Try setting a host for your web space.</source>
        <translation>Try setting a host for your web space.</translation>
    </message>
    <message>
        <source>title_create_a_new_site</source>
        <translation>Create a new website</translation>
    </message>
    <message>
        <source>can&apos;t close app to download setup because page is not saved</source>
        <translation>The program can&apos;t close to download the setup because the page is not saved.</translation>
    </message>
    <message>
        <source>tooltip_choose_web_site</source>
        <translation>Choose the website to edit</translation>
    </message>
    <message>
        <source>error_launch_navigator</source>
        <translation>The web browser could not be started.</translation>
    </message>
    <message>
        <source>Try to change settings in the application preferences.</source>
        <translation>Try to change settings in the application preferences.</translation>
    </message>
    <message>
        <source>your site seem unavailable, check your connexion or publish</source>
        <translation>Your site seems unavailable: check your connection, or publish it.</translation>
    </message>
    <message>
        <source>your site seem unavailable,check your custom path %1, check your connexion or publish</source>
        <translation>Your site seems unavailable: check its address %1, check your connection, or publish it.</translation>
    </message>
    <message>
        <source>Nevermind, i want try to launch my web site</source>
        <translation>Never mind, open my website anyway</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Need confirmation...</translation>
    </message>
    <message>
        <source>Are you sure you want to refresh your Web site ?</source>
        <translation>Are you sure you want to refresh your website?</translation>
    </message>
    <message>
        <source>It will be totally regenerated.</source>
        <translation>It will be totally regenerated.</translation>
    </message>
    <message>
        <source>The page is %1</source>
        <translation>The page is %1</translation>
    </message>
    <message>
        <source>Your site has no public address yet.</source>
        <translation>Your site has no public address yet.</translation>
    </message>
    <message>
        <source>Enter the public address of your web space with Files &gt; Modify publishing information, then publish again.</source>
        <translation>Enter the public address of your web space with Files &gt; Modify publishing information, then publish again.</translation>
    </message>
    <message>
        <source>The site could not be saved.</source>
        <translation>The site could not be saved.</translation>
    </message>
    <message>
        <source>The site was not backed up.</source>
        <translation>The site was not backed up.</translation>
    </message>
    <message>
        <source>Your change stays in the editor: save the site again once this is mended.</source>
        <translation>Your change stays in the editor: save the site again once this is mended.</translation>
    </message>
    <message>
        <source>The site was not tested.</source>
        <translation>The site was not tested.</translation>
    </message>
    <message>
        <source>The site was not published.</source>
        <translation>The site was not published.</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>No site is open.</translation>
    </message>
    <message>
        <source>%1 &gt; %2 makes one from a model.</source>
        <translation>%1 &gt; %2 makes one from a model.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These pages of the site cannot be read:</source>
        <translation>These pages of the site cannot be read:</translation>
    </message>
    <message>
        <source>Their files are kept as they are:</source>
        <translation>Their files are kept as they are:</translation>
    </message>
    <message>
        <source>Until they are mended or removed, they cannot be edited or published, and what was published of them stays on the server.</source>
        <translation>Until they are mended or removed, they cannot be edited or published, and what was published of them stays on the server.</translation>
    </message>
    <message>
        <source>The site cannot be opened: its file %1 cannot be read.</source>
        <translation>The site cannot be opened: its file %1 cannot be read.</translation>
    </message>
    <message>
        <source>The settings of this web space cannot be read: %1</source>
        <translation>The settings of this web space cannot be read: %1</translation>
    </message>
    <message>
        <source>The file is kept as it is. Until it is mended, the web space opens with default settings, which are not saved.</source>
        <translation>The file is kept as it is. Until it is mended, the web space opens with default settings, which are not saved.</translation>
    </message>
    <message>
        <source>The last restore or import of this site was interrupted.</source>
        <translation>The last restore or import of this site was interrupted.</translation>
    </message>
    <message>
        <source>Its new content was complete and is now in place.</source>
        <translation>Its new content was complete and is now in place.</translation>
    </message>
    <message>
        <source>The site was put back as it was before.</source>
        <translation>The site was put back as it was before.</translation>
    </message>
    <message>
        <source>The Flash player&apos;s trust file %1 could not be written.</source>
        <translation>The Flash player&apos;s trust file %1 could not be written.</translation>
    </message>
    <message>
        <source>The test goes on; the player may refuse the site&apos;s local files.</source>
        <translation>The test goes on; the player may refuse the site&apos;s local files.</translation>
    </message>
    <message>
        <source>The backup&apos;s record of what was published could not be taken over.</source>
        <translation>The backup&apos;s record of what was published could not be taken over.</translation>
    </message>
    <message>
        <source>The next publication compares every file of the site with the server.</source>
        <translation>The next publication compares every file of the site with the server.</translation>
    </message>
</context>
<context>
    <name>VFSFTP</name>
    <message>
        <source>An error occurred while listing: %1.
%2</source>
        <translation>An error occurred while listing: %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while checking resource exists: %1.
%2</source>
        <translation>An error occurred while checking resource exists: %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while putting file %1.
%2</source>
        <translation>An error occurred while putting file %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while putting data to %1.
%2</source>
        <translation>An error occurred while putting data to %1.
%2</translation>
    </message>
    <message>
        <source>An error occurred while getting data file %1.
</source>
        <translation>An error occurred while getting data file %1.
</translation>
    </message>
    <message>
        <source>An error occurred while removing resource %1.
%2</source>
        <translation>An error occurred while removing resource %1.
%2</translation>
    </message>
    <message>
        <source>Resource is empty</source>
        <translation>Resource is empty</translation>
    </message>
    <message>
        <source>The server has no room left for %1: %2</source>
        <translation>The server has no room left for %1: %2</translation>
    </message>
    <message>
        <source>The server could not write %1: %2</source>
        <translation>The server could not write %1: %2</translation>
    </message>
    <message>
        <source>The server closed the connection while sending %1.</source>
        <translation>The server closed the connection while sending %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while reading %1.</source>
        <translation>The server closed the connection while reading %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while looking for %1.</source>
        <translation>The server closed the connection while looking for %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while deleting %1.</source>
        <translation>The server closed the connection while deleting %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while removing the folder %1.</source>
        <translation>The server closed the connection while removing the folder %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while renaming %1.</source>
        <translation>The server closed the connection while renaming %1.</translation>
    </message>
    <message>
        <source>The server closed the connection while listing %1.</source>
        <translation>The server closed the connection while listing %1.</translation>
    </message>
</context>
<context>
    <name>vrenk_link_widgetClass</name>
    <message>
        <source>Choose a link type
(by default no link is applyied)</source>
        <translation>Choose a link type
(by default no link is applied)</translation>
    </message>
    <message>
        <source>Link destination</source>
        <translation>Link destination</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>You can create a link in order to open market card</source>
        <translation>You can create a link that opens the shopping cart</translation>
    </message>
    <message>
        <source>Character &apos;%&apos; in button text will be turn into number of articles in card</source>
        <translation>The character &apos;%&apos; in the button text will be replaced by the number of articles in the cart</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Type below an internet url</source>
        <translation>Type an internet address below</translation>
    </message>
    <message>
        <source>Type below an email adress</source>
        <translation>Type an e-mail address below</translation>
    </message>
    <message>
        <source>Switch to language</source>
        <translation>Switch to language</translation>
    </message>
</context>
<context>
    <name>VrenkLinkWidget</name>
    <message>
        <source>No link</source>
        <translation>No link</translation>
    </message>
    <message>
        <source>Internal page link</source>
        <translation>Internal page link</translation>
    </message>
    <message>
        <source>Internal file link</source>
        <translation>Internal file link</translation>
    </message>
    <message>
        <source>WWW link</source>
        <translation>WWW link</translation>
    </message>
    <message>
        <source>email link</source>
        <translation>Email link</translation>
    </message>
    <message>
        <source>Switch language link</source>
        <translation>Switch language link</translation>
    </message>
    <message>
        <source>Link to the shopping cart</source>
        <translation>Link to the shopping cart</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>New window</translation>
    </message>
    <message>
        <source>Current window</source>
        <translation>Current window</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>None link</source>
        <translation>No page chosen</translation>
    </message>
</context>
<context>
    <name>ComboBoxLanguages</name>
    <message>
        <source>default_target_lang</source>
        <translation>Default language</translation>
    </message>
</context>
<context>
    <name>VirtualTreeView</name>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Original file</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Any files (*)</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>The page must be saved to perform this operation.</translation>
    </message>
    <message>
        <source>Close this window and click on &quot;Save&quot;.</source>
        <translation>Close this window and click on &quot;Save&quot;.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choose images to open</translation>
    </message>
    <message>
        <source>Choose files to open</source>
        <translation>Choose files to open</translation>
    </message>
    <message>
        <source>File copy</source>
        <translation>File copy</translation>
    </message>
    <message>
        <source>Load file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</source>
        <translation>Load file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</translation>
    </message>
    <message>
        <source>These files could not be copied:&lt;br&gt;%1</source>
        <translation>These files could not be copied:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Warning this element is used in %1 page(s)&lt;br&gt;%2&lt;br&gt;</source>
        <translation>Warning this element is used in %1 page(s)&lt;br&gt;%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>This element is used in your site
Delele this used element ?</source>
        <translation>This element is used in your site
Delete this used element?</translation>
    </message>
    <message>
        <source>confirm delete this element(s)?:</source>
        <translation>confirm delete this element(s)?:</translation>
    </message>
    <message>
        <source>%1 image(s)</source>
        <translation>%1 image(s)</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 file(s)</translation>
    </message>
    <message>
        <source>%1 page(s)</source>
        <translation>%1 page(s)</translation>
    </message>
    <message>
        <source>%1 folder(s)</source>
        <translation>%1 folder(s)</translation>
    </message>
    <message>
        <source>This element will be permanently deleted from the resource library.</source>
        <translation>This element will be permanently deleted from the resource library.</translation>
    </message>
    <message>
        <source>%1/%2 element was removed</source>
        <translation>%1/%2 element was removed</translation>
    </message>
    <message>
        <source>%1/%2 elements was removed</source>
        <translation>%1/%2 elements was removed</translation>
    </message>
    <message>
        <source>%1 element no removed because used in site</source>
        <translation>%1 element no removed because used in site</translation>
    </message>
    <message>
        <source>%1 elements no removed because used in site</source>
        <translation>%1 elements no removed because used in site</translation>
    </message>
    <message>
        <source>no obsolete elements</source>
        <translation>no obsolete elements</translation>
    </message>
    <message>
        <source>found %1 obsolete elements, confirm delete this ?</source>
        <translation>found %1 obsolete elements, confirm delete this?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the elements will be permanently deleted.</source>
        <translation>If you click on &quot;yes&quot;, the elements will be permanently deleted.</translation>
    </message>
    <message>
        <source>%1 obsolete elements was removed</source>
        <translation>%1 obsolete elements was removed</translation>
    </message>
</context>
<context>
    <name>ResourcesFilesTreeView</name>
    <message>
        <source>Refresh current file</source>
        <translation>Refresh current file</translation>
    </message>
    <message>
        <source>you have to select 1 file to refresh!</source>
        <translation>you have to select 1 file to refresh!</translation>
    </message>
    <message>
        <source>can&apos;t refresh more than 1 file!</source>
        <translation>can&apos;t refresh more than 1 file!</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Choose file to refresh</source>
        <translation>Choose file to refresh</translation>
    </message>
</context>
<context>
    <name>ReferenceViewerControl</name>
    <message>
        <source>caption_for_template %1</source>
        <translation>Master in use: %1</translation>
    </message>
    <message>
        <source>caption_for_page %1</source>
        <translation>Page in use: %1</translation>
    </message>
    <message>
        <source>This master is used in your site are you sure you want remove all references to this master ?</source>
        <translation>This master is used in your site. Are you sure you want to remove all references to this master?</translation>
    </message>
    <message>
        <source>This page is used in your site are you sure you want remove all references to this page ?</source>
        <translation>This page is used in your site. Are you sure you want to remove all references to this page?</translation>
    </message>
</context>
<context>
    <name>ResourcesPagesTreeView</name>
    <message>
        <source>Template Name</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>Set as website home page</source>
        <translation>Set as website home page</translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation>Add new page</translation>
    </message>
    <message>
        <source>Add new template</source>
        <translation>Add new master</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>menu show element information</source>
        <translation>Show information</translation>
    </message>
    <message>
        <source>warning_can_remove_folder_one_element_at_time</source>
        <translation>Only one element can be removed at a time.</translation>
    </message>
    <message>
        <source>Select one element only.</source>
        <translation>Select one element only.</translation>
    </message>
    <message>
        <source>warning_cant_remove_folder_because_contains_sub_elements</source>
        <translation>This folder cannot be removed because it contains elements.</translation>
    </message>
    <message>
        <source>Delete the sub elements first.</source>
        <translation>Delete the sub elements first.</translation>
    </message>
    <message>
        <source>Source file:%1</source>
        <translation>Source file:%1</translation>
    </message>
    <message>
        <source>Html file:%1</source>
        <translation>HTML file:%1</translation>
    </message>
</context>
<context>
    <name>UISearchSettings</name>
    <message>
        <source>UISearchSettings</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>You have to refresh your website to correctly apply following indexation options</source>
        <translation>You have to refresh your website to correctly apply following indexation options</translation>
    </message>
    <message>
        <source>Enable photo album indexation</source>
        <translation>Enable photo album indexation</translation>
    </message>
    <message>
        <source>Index images filename</source>
        <translation>Index images filename</translation>
    </message>
    <message>
        <source>No indexing  pages no linked by other pages</source>
        <translation>No indexing  pages no linked by other pages</translation>
    </message>
</context>
<context>
    <name>WebProject</name>
    <message>
        <source>page_referenced_in_site</source>
        <translation>This page is used by other pages or templates of the site: remove those links before deleting it.</translation>
    </message>
    <message>
        <source>The page %1 could not be saved.&lt;br&gt;%2</source>
        <translation>The page %1 could not be saved.&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: %2.</source>
        <translation>The page %1 could not be opened: %2.</translation>
    </message>
    <message>
        <source>its file does not exist</source>
        <translation>its file does not exist</translation>
    </message>
    <message>
        <source>its file is a link to a file that does not exist</source>
        <translation>its file is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>a folder stands where its file should be</source>
        <translation>a folder stands where its file should be</translation>
    </message>
    <message>
        <source>its file is not a regular file</source>
        <translation>its file is not a regular file</translation>
    </message>
    <message>
        <source>its file is damaged (line %1, column %2)</source>
        <translation>its file is damaged (line %1, column %2)</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>its file is damaged</translation>
    </message>
    <message>
        <source>you are not allowed to read its file</source>
        <translation>you are not allowed to read its file</translation>
    </message>
    <message>
        <source>%1, a link to %2</source>
        <translation>%1, a link to %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 is a link to %2, which does not exist</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
</context>
<context>
    <name>VrenkModuleGeneric</name>
    <message>
        <source>Show component in &apos;%1&apos;</source>
        <translation>Show component in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Mask component in &apos;%1&apos;</source>
        <translation>Mask component in &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>menu_Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>menu_Save page</source>
        <translation>Save page</translation>
    </message>
    <message>
        <source>toolbar_Save page</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip_Save page</source>
        <translation>Save the page</translation>
    </message>
    <message>
        <source>menu_Site properties</source>
        <translation>Site properties</translation>
    </message>
    <message>
        <source>toolbar_Site properties</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>tooltip_Site properties</source>
        <translation>Open the site properties</translation>
    </message>
    <message>
        <source>menu_Web space management</source>
        <translation>Web space management</translation>
    </message>
    <message>
        <source>menu_Blogs comment management</source>
        <translation>Blog comment management</translation>
    </message>
    <message>
        <source>menu_Put web site as principal site</source>
        <translation>Set as main site</translation>
    </message>
    <message>
        <source>menu_Refresh all website</source>
        <translation>Refresh the whole website</translation>
    </message>
    <message>
        <source>menu_Page properties</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>toolbar_Page props</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>tooltip_Page properties</source>
        <translation>Open the page properties</translation>
    </message>
    <message>
        <source>menu_Activate magnetic grid</source>
        <translation>Activate magnetic grid</translation>
    </message>
    <message>
        <source>menu_Activate magnetism between elements</source>
        <translation>Activate magnetism between elements</translation>
    </message>
    <message>
        <source>menu_Show normal</source>
        <translation>Normal window</translation>
    </message>
    <message>
        <source>menu_Show maximized</source>
        <translation>Maximized window</translation>
    </message>
    <message>
        <source>menu_Application update</source>
        <translation>Application update</translation>
    </message>
    <message>
        <source>menu_Visit portal</source>
        <translation>Visit portal</translation>
    </message>
    <message>
        <source>menu_Images explorer</source>
        <translation>Images explorer</translation>
    </message>
    <message>
        <source>toolbar_Images explorer</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip_Images explorer</source>
        <translation>Open the images explorer</translation>
    </message>
    <message>
        <source>menu_File explorer</source>
        <translation>Files explorer</translation>
    </message>
    <message>
        <source>toolbar_File explorer</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>tooltip_File explorer</source>
        <translation>Open the files explorer</translation>
    </message>
    <message>
        <source>menu_Test website</source>
        <translation>Test website</translation>
    </message>
    <message>
        <source>toolbar_Test website</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>tooltip_Test website</source>
        <translation>Preview the site in the browser</translation>
    </message>
    <message>
        <source>menu_Publish Website</source>
        <translation>Publish website</translation>
    </message>
    <message>
        <source>toolbar_Publish Website</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>tooltip_Publish Website</source>
        <translation>Publish the site</translation>
    </message>
    <message>
        <source>menu_Visit website</source>
        <translation>Visit website</translation>
    </message>
    <message>
        <source>toolbar_Visit website</source>
        <translation>Visit</translation>
    </message>
    <message>
        <source>tooltip_Visit website</source>
        <translation>Open the published site in the browser</translation>
    </message>
    <message>
        <source>menu_Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>VrenkLinkDialog</name>
    <message>
        <source>Edit hyperlink</source>
        <translation>Edit hyperlink</translation>
    </message>
</context>
<context>
    <name>inspect_backgroundClass</name>
    <message>
        <source>inspect_backgroundClass</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Color(s)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Has shadow</translation>
    </message>
</context>
<context>
    <name>inspect_hyperlinkClass</name>
    <message>
        <source>Form</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:Password is wrong,try again</source>
        <translation>Wrong password, please try again</translation>
    </message>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>This page is protected
Please type your password</translation>
    </message>
    <message>
        <source>ext-message:Click here to install flash plugin</source>
        <translation>Click here to install the Flash plugin</translation>
    </message>
    <message>
        <source>Preview mode:you can publish this site on Internet</source>
        <translation>Preview mode: you can publish this site on the Internet</translation>
    </message>
</context>
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Page Under construction</source>
        <translation>Page under construction</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Back to the home page</translation>
    </message>
</context>
<context>
    <name>UIBlogCommentsManager</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>See only messages of this blog</source>
        <translation>See only messages of this blog</translation>
    </message>
    <message>
        <source>See all blogs messages</source>
        <translation>See all blogs messages</translation>
    </message>
    <message>
        <source>error blog access msg=%1 lineError=%2 columnerror=%3</source>
        <translation>Blog access error: %1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>error during operation code 1</source>
        <translation>The blog script answered with an unexpected reply.</translation>
    </message>
    <message>
        <source>error retrieving comments</source>
        <translation>The comments could not be retrieved.</translation>
    </message>
    <message>
        <source>Retry later.</source>
        <translation>Retry later.</translation>
    </message>
    <message>
        <source>are you sure you want to delete these comments?</source>
        <translation>Are you sure you want to delete these comments?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the comments will be permanently deleted.</source>
        <translation>If you click on &quot;yes&quot;, the comments will be permanently deleted.</translation>
    </message>
    <message>
        <source>error deleting comment</source>
        <translation>The comments could not be deleted.</translation>
    </message>
    <message>
        <source>event processing, please wait</source>
        <translation>A request is in progress, please wait.</translation>
    </message>
    <message>
        <source>Comments Manager</source>
        <translation>Comments Manager</translation>
    </message>
    <message>
        <source>You can remove obsolete comments</source>
        <translation>You can remove obsolete comments</translation>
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
        <translation>Delete checked comment(s)</translation>
    </message>
    <message>
        <source>The site&apos;s blog did not accept this site&apos;s moderation key. Publish the site again, then retry.</source>
        <translation>The site&apos;s blog did not accept this site&apos;s moderation key. Publish the site again, then retry.</translation>
    </message>
    <message>
        <source>The site&apos;s blog cannot read its comments at the moment.</source>
        <translation>The site&apos;s blog cannot read its comments at the moment.</translation>
    </message>
    <message>
        <source>The site&apos;s blog could not save the change: its web space may be full.</source>
        <translation>The site&apos;s blog could not save the change: its web space may be full.</translation>
    </message>
    <message>
        <source>The site&apos;s blog script does not know this request. Publish the site again, then retry.</source>
        <translation>The site&apos;s blog script does not know this request. Publish the site again, then retry.</translation>
    </message>
    <message>
        <source>These blogs are full: they take no more comments. Delete comments to make room: %1</source>
        <translation>These blogs are full: they take no more comments. Delete comments to make room: %1</translation>
    </message>
    <message>
        <source>These blogs are nearly full: only a visitor&apos;s first comment will still be taken. Delete comments to make room: %1</source>
        <translation>These blogs are nearly full: only a visitor&apos;s first comment will still be taken. Delete comments to make room: %1</translation>
    </message>
    <message>
        <source>The web space cannot read the comments of these blogs, which take none until their file is repaired: %1</source>
        <translation>The web space cannot read the comments of these blogs, which take none until their file is repaired: %1</translation>
    </message>
    <message>
        <source>a folder in place of its file</source>
        <translation>a folder in place of its file</translation>
    </message>
    <message>
        <source>a link in place of its file</source>
        <translation>a link in place of its file</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>its file is damaged</translation>
    </message>
    <message>
        <source>its file cannot be read</source>
        <translation>its file cannot be read</translation>
    </message>
</context>
<context>
    <name>HttpAuthenticationDlgClass</name>
    <message>
        <source>Http authentication</source>
        <translation>HTTP authentication</translation>
    </message>
    <message>
        <source>Label authentication</source>
        <translation>This address asks for a user name and a password.</translation>
    </message>
</context>
<context>
    <name>UIChooseHost</name>
    <message>
        <source>Choose a host</source>
        <translation>Choose a host</translation>
    </message>
    <message>
        <source>Choose the configuration type to be able to publish your site on Internet and made it visible to everybody.</source>
        <translation>Choose the type of configuration with which your site is published on the Internet and made visible to everybody.</translation>
    </message>
    <message>
        <source>You need own the acces codes of your Web space to continue.</source>
        <translation>You need the access codes of your web space to continue.</translation>
    </message>
    <message>
        <source>AUTOMATIC CONFIGURATION</source>
        <translation>AUTOMATIC CONFIGURATION</translation>
    </message>
    <message>
        <source>Choose here your country and your ( integrate host from your prodiver or third party one).</source>
        <translation>Choose your country here, then your host (the one of your access provider or a third-party one).</translation>
    </message>
    <message>
        <source>MANUAL CONFIGURATION</source>
        <translation>MANUAL CONFIGURATION</translation>
    </message>
    <message>
        <source>Ticks this box to configure yourself your publication parameters (if by example your provider is not available in the left part).</source>
        <translation>Tick this box to set your publication parameters yourself (for example when your provider is not offered on the left).</translation>
    </message>
    <message>
        <source>Display all hosts</source>
        <translation>Display all hosts</translation>
    </message>
    <message>
        <source>combo_box_select your Internet host</source>
        <translation>Select your Internet host</translation>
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
        <translation>Web space</translation>
    </message>
    <message>
        <source>The name of a web space cannot be empty.</source>
        <translation>The name of a web space cannot be empty.</translation>
    </message>
    <message>
        <source>The hosting settings could not be saved in %1.</source>
        <translation>The hosting settings could not be saved in %1.</translation>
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
        <translation>Add a new value...</translation>
    </message>
    <message>
        <source>Edit the current value...</source>
        <translation>Edit the current value...</translation>
    </message>
    <message>
        <source>Remove the current value...</source>
        <translation>Remove the current value...</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>Information...</translation>
    </message>
    <message>
        <source>An entry with the same value already exists.</source>
        <translation>An entry with the same value already exists.</translation>
    </message>
    <message>
        <source>Please use another value entry.</source>
        <translation>Please use another value entry.</translation>
    </message>
</context>
<context>
    <name>UIProgressiveValueEditor</name>
    <message>
        <source>If &lt;b&gt;total %1&lt;/b&gt; of the card is greater than</source>
        <translation>If &lt;b&gt;total %1&lt;/b&gt; of the card is greater than</translation>
    </message>
    <message>
        <source>then shipping amount is</source>
        <translation>then shipping amount is</translation>
    </message>
</context>
<context>
    <name>UIExtraShippingEdit</name>
    <message>
        <source>Edit extra shipping</source>
        <translation>Edit extra shipping</translation>
    </message>
</context>
<context>
    <name>UIMarketOptions</name>
    <message>
        <source>Australian dollar</source>
        <translation>Australian dollar</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brazilian real</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Canadian dollar</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Swiss franc</translation>
    </message>
    <message>
        <source>Czech koruna</source>
        <translation>Czech koruna</translation>
    </message>
    <message>
        <source>Danish krone</source>
        <translation>Danish krone</translation>
    </message>
    <message>
        <source>Algerian dinar</source>
        <translation>Algerian dinar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Pound sterling</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Hong Kong dollar</translation>
    </message>
    <message>
        <source>Hungarian forint</source>
        <translation>Hungarian forint</translation>
    </message>
    <message>
        <source>Israeli new shekel</source>
        <translation>Israeli new shekel</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japanese yen</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Mexican peso</translation>
    </message>
    <message>
        <source>Norwegian krone</source>
        <translation>Norwegian krone</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>New Zealand dollar</translation>
    </message>
    <message>
        <source>Polish zloty</source>
        <translation>Polish zloty</translation>
    </message>
    <message>
        <source>Swedish krona</source>
        <translation>Swedish krona</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapore dollar</translation>
    </message>
    <message>
        <source>Tunisian dinar</source>
        <translation>Tunisian dinar</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>US dollar</translation>
    </message>
    <message>
        <source>CFP franc</source>
        <translation>CFP franc</translation>
    </message>
    <message>
        <source>price</source>
        <translation>price</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>Market Options</source>
        <translation>Shop options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Preferred Countries</source>
        <translation>Preferred Countries</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Payment Form</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>Choose the payments you accept on your site</source>
        <translation>Choose the payments you accept on your site</translation>
    </message>
    <message>
        <source>Edit sale condition link</source>
        <translation>Edit the terms of sale link</translation>
    </message>
    <message>
        <source>You can define a link to your sale condition</source>
        <translation>You can link to your terms of sale</translation>
    </message>
    <message>
        <source>Notification email address</source>
        <translation>Notification email address</translation>
    </message>
    <message>
        <source>Send copy to buyer</source>
        <translation>Send copy to buyer</translation>
    </message>
    <message>
        <source>Choose countries list for payment</source>
        <translation>Choose countries list for payment</translation>
    </message>
    <message>
        <source>Top level list countries</source>
        <translation>Top level list countries</translation>
    </message>
    <message>
        <source>Set as default selected country</source>
        <translation>Set as default selected country</translation>
    </message>
    <message>
        <source>Reset the default country</source>
        <translation>Reset the default country</translation>
    </message>
    <message>
        <source>Progressive shipping computation</source>
        <translation>Progressive shipping computation</translation>
    </message>
    <message>
        <source>Extra shipping per country</source>
        <translation>Extra shipping per country</translation>
    </message>
    <message>
        <source>Edit Shipping</source>
        <translation>Edit Shipping</translation>
    </message>
    <message>
        <source>Weight unit:</source>
        <translation>Weight unit:</translation>
    </message>
    <message>
        <source>Computation per price</source>
        <translation>Computation per price</translation>
    </message>
    <message>
        <source>Computation per weight</source>
        <translation>Computation per weight</translation>
    </message>
    <message>
        <source>Customize taxes per countries</source>
        <translation>Customize taxes per countries</translation>
    </message>
    <message>
        <source>Edit Taxe</source>
        <translation>Edit Tax</translation>
    </message>
    <message>
        <source>Manage tax</source>
        <translation>Manage tax</translation>
    </message>
    <message>
        <source>No taxe</source>
        <translation>No tax</translation>
    </message>
    <message>
        <source>Included taxe</source>
        <translation>Included tax</translation>
    </message>
    <message>
        <source>Extra taxe</source>
        <translation>Extra tax</translation>
    </message>
    <message>
        <source>Define fields included in your payment form</source>
        <translation>Define fields included in your payment form</translation>
    </message>
    <message>
        <source>Field is mandatory</source>
        <translation>Field is mandatory</translation>
    </message>
    <message>
        <source>Use promotional codes</source>
        <translation>Use promotional codes</translation>
    </message>
    <message>
        <source>Edit promotional codes</source>
        <translation>Edit promotional codes</translation>
    </message>
    <message>
        <source>Use custom payment form</source>
        <translation>Use custom payment form</translation>
    </message>
    <message>
        <source>Edit payment form</source>
        <translation>Edit payment form</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Save as default</translation>
    </message>
    <message>
        <source>Load from default</source>
        <translation>Load from default</translation>
    </message>
    <message>
        <source>Add a new element</source>
        <translation>Add a new element</translation>
    </message>
    <message>
        <source>Add a new shipping price</source>
        <translation>Add a new shipping price</translation>
    </message>
    <message>
        <source>Add a new shipping weight</source>
        <translation>Add a new shipping weight</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Edit selected element</translation>
    </message>
    <message>
        <source>Remove selected element</source>
        <translation>Remove selected element</translation>
    </message>
    <message>
        <source>Move up selected element</source>
        <translation>Move up selected element</translation>
    </message>
    <message>
        <source>Move down selected element</source>
        <translation>Move down selected element</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Credit card via PayPal</source>
        <translation>Credit card via PayPal</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Pound</translation>
    </message>
    <message>
        <source>Paypal Payment is not available for currency %1</source>
        <translation>PayPal Payment is not available for currency %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Default selected country: %1</source>
        <translation>Default selected country: %1</translation>
    </message>
    <message>
        <source>Default Taxe</source>
        <translation>Default Tax</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Need Confirmation...</translation>
    </message>
    <message>
        <source>One or more selected countries have not the same properties, continue anyway ?</source>
        <translation>One or more selected countries have not the same properties, continue anyway?</translation>
    </message>
    <message>
        <source>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applyied to all selected countries.</source>
        <translation>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applied to all selected countries.</translation>
    </message>
    <message>
        <source>No default options...</source>
        <translation>No default options...</translation>
    </message>
    <message>
        <source>It seem you never save some default options.</source>
        <translation>It seem you never save some default options.</translation>
    </message>
    <message>
        <source>You need at least call one time &apos;Save as default&apos; button to be able to use this feature.</source>
        <translation>You need at least call one time &apos;Save as default&apos; button to be able to use this feature.</translation>
    </message>
    <message>
        <source>You succesfully save your default settings.</source>
        <translation>You successfully save your default settings.</translation>
    </message>
    <message>
        <source>You will be able to import them from others web sites using the &apos;Load from default&apos; button.</source>
        <translation>You can take them into your other websites with the &apos;Load from default&apos; button.</translation>
    </message>
    <message>
        <source>Notification Email...</source>
        <translation>Notification Email...</translation>
    </message>
    <message>
        <source>The notification email address is not valid.</source>
        <translation>The notification email address is not valid.</translation>
    </message>
    <message>
        <source>Please fill correctly the notification email address.</source>
        <translation>Please fill correctly the notification email address.</translation>
    </message>
    <message>
        <source>The shop settings could not be saved to %1.</source>
        <translation>The shop settings could not be saved to %1.</translation>
    </message>
    <message>
        <source>firstname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>lastname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>tva</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>fiscal_code</source>
        <translation>Fiscal code</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Comment</translation>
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
        <translation>Value</translation>
    </message>
    <message>
        <source>Global Percentage</source>
        <translation>Global Percentage</translation>
    </message>
    <message>
        <source>Informations...</source>
        <translation>Information...</translation>
    </message>
    <message>
        <source>The codes can&apos;t have the same name.</source>
        <translation>The codes can&apos;t have the same name.</translation>
    </message>
</context>
<context>
    <name>WysiwygVrenkScene</name>
    <message>
        <source>menu_lbl_transfert_languages_datas</source>
        <translation>Copy data from another language...</translation>
    </message>
    <message>
        <source>paste image</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Paste elements</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Paste text</translation>
    </message>
</context>
<context>
    <name>AsyncImageInsertion</name>
    <message>
        <source>Image import (%1)</source>
        <translation>Image import (%1)</translation>
    </message>
    <message>
        <source>title paste image</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>choose format of image</source>
        <translation>Choose the format in which the image is stored:</translation>
    </message>
    <message>
        <source>format=%1 size=%2</source>
        <translation>&lt;br&gt;%1: %2</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Load image (%1/%2) &apos;%3&apos;</source>
        <translation>Loading image (%1/%2) &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Abort by user, %1 image loaded !</source>
        <translation>Stopped by the user: %1 image(s) loaded.</translation>
    </message>
</context>
<context>
    <name>WysiwygTessalineView</name>
    <message>
        <source>Begin page</source>
        <translation>Page opened</translation>
    </message>
    <message>
        <source>Under Construction</source>
        <translation>Under Construction</translation>
    </message>
    <message>
        <source>msgbox_confirm_save_changes_before_change_page</source>
        <translation>The page has been modified. Save the changes before opening another page?</translation>
    </message>
    <message>
        <source>msgbox_confirm_save_changes_before_close_site</source>
        <translation>The page has been modified. Save the changes before closing the site?</translation>
    </message>
    <message>
        <source>If you click on &quot;No&quot;, your work will be lost</source>
        <translation>If you click on &quot;No&quot;, your work will be lost</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_template %1</source>
        <translation>Do you really want to delete the template %1?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_page %1</source>
        <translation>Do you really want to delete the page %1?</translation>
    </message>
    <message>
        <source>Delete is irreversible.</source>
        <translation>Delete is irreversible.</translation>
    </message>
    <message>
        <source>The page %1 cannot be read: %2.</source>
        <translation>The page %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Its file is kept as it is: %1</source>
        <translation>Its file is kept as it is: %1</translation>
    </message>
    <message>
        <source>Nothing can be placed on this page until its file is mended or restored; the page list can also remove it. The rest of the site is saved, tested and published as usual, and what was published of this page stays on the server.</source>
        <translation>Nothing can be placed on this page until its file is mended or restored; the page list can also remove it. The rest of the site is saved, tested and published as usual, and what was published of this page stays on the server.</translation>
    </message>
    <message>
        <source>The page leaves the site. Its folder %1 and what it holds are kept in the pages folder, renamed %2.</source>
        <translation>The page leaves the site. Its folder %1 and what it holds are kept in the pages folder, renamed %2.</translation>
    </message>
</context>
<context>
    <name>VrenkModuleImage</name>
    <message>
        <source>Image properties</source>
        <translation>Image properties</translation>
    </message>
    <message>
        <source>Double Click here to edit image</source>
        <translation>Double click here to edit the image</translation>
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
        <translation>Text properties</translation>
    </message>
    <message>
        <source>Double Click here to edit text</source>
        <translation>Double Click here to edit text</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Text</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Enable gif animation</source>
        <translation>Enable GIF animation</translation>
    </message>
</context>
<context>
    <name>InspectorImage_general</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Has shadow</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>Reflect</translation>
    </message>
</context>
<context>
    <name>WebSiteSynchronizationStatus</name>
    <message>
        <source>Element skipped, its name is not a plain relative path: %1</source>
        <translation>Element skipped, its name is not a plain relative path: %1</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>the server stopped answering</source>
        <translation>the server stopped answering</translation>
    </message>
    <message>
        <source>Error when publishing</source>
        <translation>Error when publishing</translation>
    </message>
    <message>
        <source>Can&apos;t write the publication record %1</source>
        <translation>Can&apos;t write the publication record %1</translation>
    </message>
    <message>
        <source>Error copying file %1</source>
        <translation>Error copying file %1</translation>
    </message>
    <message>
        <source>The site has no key of its own to seal its publication record on the server with: nothing was sent</source>
        <translation>The site has no key of its own to seal its publication record on the server with: nothing was sent</translation>
    </message>
    <message>
        <source>Can&apos;t seal the site&apos;s publication record</source>
        <translation>Can&apos;t seal the site&apos;s publication record</translation>
    </message>
    <message>
        <source>Error removing file %1</source>
        <translation>Error removing file %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) that the site no longer has could not be removed and stay on the server; the next publication removes them: %1</source>
        <translation>
            <numerusform>%n file or folder that the site no longer has could not be removed and stays on the server; the next publication removes it: %1</numerusform>
            <numerusform>%n files or folders that the site no longer has could not be removed and stay on the server; the next publication removes them: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not remove %1 from the server</source>
        <translation>Could not remove %1 from the server</translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n file(s) or folder(s) from the server</source>
        <translation>
            <numerusform>Could not remove %n file or folder from the server</numerusform>
            <numerusform>Could not remove %n files or folders from the server</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent or removed: %n file(s) of the site have a name the publication target cannot hold; rename them, then publish again: %1</source>
        <translation>
            <numerusform>Nothing was sent or removed: %n file of the site has a name the publication target cannot hold; rename it, then publish again: %1</numerusform>
            <numerusform>Nothing was sent or removed: %n files of the site have names the publication target cannot hold; rename them, then publish again: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The local publication folder is not valid: &quot;%1&quot;</source>
        <translation>The local publication folder is not valid: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Nothing was sent or removed. %1</source>
        <translation>Nothing was sent or removed. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more page(s) or picture(s) could not be built.</source>
        <translation>
            <numerusform>%n more page or picture could not be built.</numerusform>
            <numerusform>%n more pages or pictures could not be built.</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing file: %1</source>
        <translation>Missing file: %1</translation>
    </message>
    <message>
        <source>Files linked from the site are missing: %1</source>
        <translation>Files linked from the site are missing: %1</translation>
    </message>
    <message>
        <source>Not published, their files cannot be read: %1</source>
        <translation>Not published, their files cannot be read: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that the site no longer makes stay on the target.</source>
        <translation>
            <numerusform>%n file that the site no longer makes stays on the target.</numerusform>
            <numerusform>%n files that the site no longer makes stay on the target.</numerusform>
        </translation>
    </message>
    <message>
        <source>Already on the server: %1</source>
        <translation>Already on the server: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1 on the server</source>
        <translation>Can&apos;t read %1 on the server</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server, %1, is a folder: remove it to publish</source>
        <translation>The site&apos;s publication record on the server, %1, is a folder: remove it to publish</translation>
    </message>
    <message>
        <source>This computer has no record of what it published on the server: every file is compared with the server.</source>
        <translation>This computer has no record of what it published on the server: every file is compared with the server.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record is not on the server: every file is compared with the server.</source>
        <translation>The site&apos;s publication record is not on the server: every file is compared with the server.</translation>
    </message>
    <message>
        <source>Every file is compared with the server.</source>
        <translation>Every file is compared with the server.</translation>
    </message>
    <message>
        <source>The record this site was restored with could not be checked against the server: every file is compared with the server.</source>
        <translation>The record this site was restored with could not be checked against the server: every file is compared with the server.</translation>
    </message>
    <message>
        <source>The server was published to after the backup this site was restored from: every file is compared with the server.</source>
        <translation>The server was published to after the backup this site was restored from: every file is compared with the server.</translation>
    </message>
    <message>
        <source>This computer&apos;s last publication on the server did not finish: every file is compared with the server.</source>
        <translation>This computer&apos;s last publication on the server did not finish: every file is compared with the server.</translation>
    </message>
    <message>
        <source>The server was published to from elsewhere since this computer published there last: every file is compared with the server.</source>
        <translation>The server was published to from elsewhere since this computer published there last: every file is compared with the server.</translation>
    </message>
    <message numerus="yes">
        <source>The server no longer holds %n file(s) that this computer published there last.</source>
        <translation>
            <numerusform>The server no longer holds %n file that this computer published there last.</numerusform>
            <numerusform>The server no longer holds %n files that this computer published there last.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that the site no longer has stay on the server, their bytes not the ones the program sent there: %1</source>
        <translation>
            <numerusform>%n file that the site no longer has stays on the server, its bytes not the ones the program sent there: %1</numerusform>
            <numerusform>%n files that the site no longer has stay on the server, their bytes not the ones the program sent there: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that the site no longer has stay on the server, since nothing shows that the program sent them: %1</source>
        <translation>
            <numerusform>%n file that the site no longer has stays on the server, since nothing shows that the program sent it: %1</numerusform>
            <numerusform>%n files that the site no longer has stay on the server, since nothing shows that the program sent them: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t read the site&apos;s publication record on the server: %1</source>
        <translation>Can&apos;t read the site&apos;s publication record on the server: %1</translation>
    </message>
    <message>
        <source>Can&apos;t send the site&apos;s publication record to the server: %1</source>
        <translation>Can&apos;t send the site&apos;s publication record to the server: %1</translation>
    </message>
    <message>
        <source>Removed %1, the unfinished copy of the site&apos;s publication record that a publication cut short left on the server.</source>
        <translation>Removed %1, the unfinished copy of the site&apos;s publication record that a publication cut short left on the server.</translation>
    </message>
    <message>
        <source>Could not remove %1, the unfinished copy of the site&apos;s publication record that a publication cut short left on the server.</source>
        <translation>Could not remove %1, the unfinished copy of the site&apos;s publication record that a publication cut short left on the server.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record is missing from the server: this computer&apos;s record tells which files the program sent there, and every file is compared with the server.</source>
        <translation>The site&apos;s publication record is missing from the server: this computer&apos;s record tells which files the program sent there, and every file is compared with the server.</translation>
    </message>
    <message>
        <source>The pages are online, but the site&apos;s publication record could not be stored on the server: %1. The next publication compares every file with the server.</source>
        <translation>The pages are online, but the site&apos;s publication record could not be stored on the server: %1. The next publication compares every file with the server.</translation>
    </message>
    <message>
        <source>Error removing file %1: %2</source>
        <translation>Error removing file %1: %2</translation>
    </message>
    <message>
        <source>Nothing was sent or removed: the login to the server failed. %1</source>
        <translation>Nothing was sent or removed: the login to the server failed. %1</translation>
    </message>
    <message>
        <source>The server stopped answering while %1 was being sent.</source>
        <translation>The server stopped answering while %1 was being sent.</translation>
    </message>
    <message>
        <source>The server stopped answering while %1 was being removed.</source>
        <translation>The server stopped answering while %1 was being removed.</translation>
    </message>
    <message>
        <source>The server did not answer at the login.</source>
        <translation>The server did not answer at the login.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>The server stopped answering.</translation>
    </message>
    <message>
        <source>The publication was stopped before its end: what it did not send or remove goes with the next publication.</source>
        <translation>The publication was stopped before its end: what it did not send or remove goes with the next publication.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
</context>
<context>
    <name>GlobalPageController</name>
    <message>
        <source>New page</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>New template</source>
        <translation>New master</translation>
    </message>
</context>
<context>
    <name>WebPageSelectorControl</name>
    <message>
        <source>Page Name</source>
        <translation>Page Name</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Master Name</translation>
    </message>
    <message>
        <source>Remove the current master</source>
        <translation>Remove the current master</translation>
    </message>
    <message>
        <source>Remove the current page</source>
        <translation>Remove the current page</translation>
    </message>
    <message>
        <source>are_you_sure_you_want_to_change_home_page</source>
        <translation>Do you really want to change the home page?</translation>
    </message>
    <message>
        <source>The selected page will be set as home page.</source>
        <translation>The selected page will be set as home page.</translation>
    </message>
</context>
<context>
    <name>RichTextWidget</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <source>Create hyperlink</source>
        <translation>Create hyperlink</translation>
    </message>
    <message>
        <source>Modify hyperlink</source>
        <translation>Modify hyperlink</translation>
    </message>
    <message>
        <source>Remove hyperlink</source>
        <translation>Remove hyperlink</translation>
    </message>
    <message>
        <source>tooltip:Create new link</source>
        <translation>Make the selected text a link</translation>
    </message>
    <message>
        <source>tooltip:Modify a link</source>
        <translation>Change the link under the cursor</translation>
    </message>
    <message>
        <source>tooltip:Remove selected link</source>
        <translation>Remove the link under the cursor</translation>
    </message>
</context>
<context>
    <name>richtext_widgetClass</name>
    <message>
        <source>Alignment &amp; color</source>
        <translation>Alignment &amp;&amp; color</translation>
    </message>
    <message>
        <source>Police &amp; layout</source>
        <translation>Font &amp;&amp; layout</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
</context>
<context>
    <name>inspect_richtextClass</name>
    <message>
        <source>inspect_richtextClass</source>
        <translation>Text formatting</translation>
    </message>
</context>
<context>
    <name>UIPublisher</name>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being published, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Your website is being published, please wait...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being prepared, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Your website is being prepared, please wait...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>filename.ext</source>
        <translation>filename.ext</translation>
    </message>
    <message>
        <source>Synchronization started</source>
        <translation>Synchronization started</translation>
    </message>
    <message>
        <source>Generating website</source>
        <translation>Generating website</translation>
    </message>
    <message>
        <source>Initializing files for publication</source>
        <translation>Initializing files for publication</translation>
    </message>
    <message>
        <source>Updating files</source>
        <translation>Updating files</translation>
    </message>
    <message>
        <source>.Mac Connection Error</source>
        <translation>.Mac Connection Error</translation>
    </message>
    <message>
        <source>Abort By User</source>
        <translation>Abort By User</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Success, Nothing To Update</source>
        <translation>Success, Nothing To Update</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Time Out</translation>
    </message>
    <message>
        <source>Sending File &apos;%1&apos;...</source>
        <translation>Sending File &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Deleting %1...%2</source>
        <translation>Deleting %1...%2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>There is a problem connecting to your .Mac account. Please check in your system settings that you define your .Mac account.</source>
        <translation>There is a problem connecting to your .Mac account. Please check in your system settings that you define your .Mac account.</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_user</source>
        <translation>&lt;b&gt;The publication was stopped at your request.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_timeout</source>
        <translation>&lt;b&gt;The publication was stopped: the server did not answer in time.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>synchro_finished size=%1</source>
        <translation>Publication finished, %1 generated</translation>
    </message>
    <message>
        <source>you_can_preview_your_site</source>
        <translation>&lt;b&gt;Your site is ready to be previewed.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>you_can_view_your_site at adress %1</source>
        <translation>&lt;b&gt;Your site is published.&lt;/b&gt;&lt;br&gt;You can see it at &lt;a href=&quot;web_site&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>your web site is already published and available at %1</source>
        <translation>&lt;b&gt;Your website is already published and available at &lt;a href=&quot;web_site&quot;&gt;%1&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>you can access your web site by %1 by clicking put as principal</source>
        <translation>You can make it reachable at %1 by setting it as the main site</translation>
    </message>
    <message>
        <source>warning save your site, you can can&apos;t retrieve it from internet</source>
        <translation>Keep a backup of your project: a published site cannot be retrieved from the internet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your site is published.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Your site is published.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>It has no public address yet: enter it with Files &gt; Modify publishing information to visit it.</source>
        <translation>It has no public address yet: enter it with Files &gt; Modify publishing information to visit it.</translation>
    </message>
    <message>
        <source>Published without these pages, whose files cannot be read: %1</source>
        <translation>Published without these pages, whose files cannot be read: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stopping the publication, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stopping the publication, please wait...&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>UIWebSiteRedirector</name>
    <message>
        <source>Web Site Redirector</source>
        <translation>Site Redirection</translation>
    </message>
    <message>
        <source>Web site redirector wizard.</source>
        <translation>Site redirection wizard.</translation>
    </message>
    <message>
        <source>This wizard let you set a principal Web site on your web hoster in case you have more than one Web site.</source>
        <translation>This wizard lets you set a main website on your web host when you have more than one website.</translation>
    </message>
    <message>
        <source>Applying redirection...</source>
        <translation>Applying redirection...</translation>
    </message>
    <message>
        <source>Confirmation requested...</source>
        <translation>Confirmation requested...</translation>
    </message>
    <message>
        <source>Abort by user.</source>
        <translation>Abort by user.</translation>
    </message>
    <message>
        <source>An error occurred, see details for more information.</source>
        <translation>An error occurred, see details for more information.</translation>
    </message>
    <message>
        <source>Redirection succesfully applied,&lt;br /&gt; click &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt; to access your Web site.</source>
        <translation>Redirection successfully applied,&lt;br /&gt; click &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt; to access your website.</translation>
    </message>
</context>
<context>
    <name>WebSiteRedirectorThread</name>
    <message>
        <source>No valid VFS to use</source>
        <translation>No valid VFS to use</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Checking file exists %1...</source>
        <translation>Checking file exists %1...</translation>
    </message>
    <message>
        <source>(exists)</source>
        <translation>(exists)</translation>
    </message>
    <message>
        <source>(not exists)</source>
        <translation>(not exists)</translation>
    </message>
    <message>
        <source>Requesting %1...</source>
        <translation>Requesting %1...</translation>
    </message>
    <message>
        <source>File exists and has not been generated by Tessaline,
do you want to overwrite it ?</source>
        <translation>File exists and has not been generated by Tessaline,
do you want to overwrite it?</translation>
    </message>
    <message>
        <source>User cancel overwrite</source>
        <translation>User cancel overwrite</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Sending %1...</translation>
    </message>
    <message>
        <source>Redirection apply succesfully</source>
        <translation>Redirection apply successfully</translation>
    </message>
    <message>
        <source>Index url : %1</source>
        <translation>Index URL: %1</translation>
    </message>
    <message>
        <source>Task stopped</source>
        <translation>Task stopped</translation>
    </message>
</context>
<context>
    <name>inspect_text_generalClass</name>
    <message>
        <source>inspect_text_generalClass</source>
        <translation>Text settings</translation>
    </message>
    <message>
        <source>Text scrolling</source>
        <translation>Text scrolling</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Links apparence</source>
        <translation>Links appearance</translation>
    </message>
    <message>
        <source>Link style over</source>
        <translation>Link under the mouse</translation>
    </message>
    <message>
        <source>Link style</source>
        <translation>Link style</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Inner margin</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Hide automatically</translation>
    </message>
    <message>
        <source>Optimize text layout</source>
        <translation>Optimize text layout</translation>
    </message>
    <message>
        <source>(text won&apos;t be selectable)</source>
        <translation>(text won&apos;t be selectable)</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Enable text vectorization</translation>
    </message>
</context>
<context>
    <name>InspectorText_general</name>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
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
        <translation>Enable blog</translation>
    </message>
    <message>
        <source>Blog Button</source>
        <translation>Blog button</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D effect</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Blog id</source>
        <translation>Blog identifier</translation>
    </message>
    <message>
        <source>Description blog ID</source>
        <translation>The site keeps the blog&apos;s messages under this identifier: texts that share it show the same messages.</translation>
    </message>
    <message>
        <source>Message Form</source>
        <translation>Message form</translation>
    </message>
    <message>
        <source>Display url field</source>
        <translation>Ask for a web address</translation>
    </message>
    <message>
        <source>Blog messages</source>
        <translation>Blog messages</translation>
    </message>
    <message>
        <source>Messages management</source>
        <translation>Manage messages</translation>
    </message>
</context>
<context>
    <name>NewUserDlgClass</name>
    <message>
        <source>title : New user creation</source>
        <translation>New Web space</translation>
    </message>
    <message>
        <source>Type user name below</source>
        <translation>Type the name of the new Web space below.</translation>
    </message>
</context>
<context>
    <name>NewUserDlg</name>
    <message>
        <source>name is not valid</source>
        <translation>This name is not valid.</translation>
    </message>
    <message>
        <source>Connexion name already exists !</source>
        <translation>A Web space of this name already exists.</translation>
    </message>
    <message>
        <source>A web space name can hold letters, digits and the signs - _ . @ only (no spaces).</source>
        <translation>A web space name can hold letters, digits and the signs - _ . @ only (no spaces).</translation>
    </message>
</context>
<context>
    <name>UIWebSiteProperties</name>
    <message>
        <source>The FTP server of this web space has protected the login with TLS. Without TLS, your password and your files travel unprotected: anyone on the way can read them and take the password.

Let the login go without TLS when the server does not offer it?</source>
        <translation>The FTP server of this web space has protected the login with TLS. Without TLS, your password and your files travel unprotected: anyone on the way can read them and take the password.

Let the login go without TLS when the server does not offer it?</translation>
    </message>
    <message>
        <source>FTP without TLS</source>
        <translation>FTP without TLS</translation>
    </message>
    <message>
        <source>FTP without TLS...</source>
        <translation>FTP without TLS...</translation>
    </message>
    <message>
        <source>Server certificate...</source>
        <translation>Server certificate...</translation>
    </message>
    <message>
        <source>The FTP server is known by the certificate with the SHA-256 fingerprint %1</source>
        <translation>The FTP server is known by the certificate with the SHA-256 fingerprint %1</translation>
    </message>
    <message>
        <source>The FTP server of this web space is known by its certificate, whose SHA-256 fingerprint is
%1

The password is sent only to a server that presents it, or a certificate that verifies for the server&apos;s name. Forget it, so that the next connection takes the certificate it finds? The login still goes over TLS only.</source>
        <translation>The FTP server of this web space is known by its certificate, whose SHA-256 fingerprint is
%1

The password is sent only to a server that presents it, or a certificate that verifies for the server&apos;s name. Forget it, so that the next connection takes the certificate it finds? The login still goes over TLS only.</translation>
    </message>
    <message>
        <source>Server certificate</source>
        <translation>Server certificate</translation>
    </message>
    <message>
        <source>name is not valid</source>
        <translation>This name is not valid.</translation>
    </message>
    <message>
        <source>Connexion name already exists !</source>
        <translation>A Web space of this name already exists.</translation>
    </message>
    <message>
        <source>Web space properties</source>
        <translation>Web space properties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Multisite Management</source>
        <translation>Management of several sites</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Public Internet Address :</source>
        <translation>Public Internet address:</translation>
    </message>
    <message>
        <source>Current host :</source>
        <translation>Current host:</translation>
    </message>
    <message>
        <source>Choose a new host</source>
        <translation>Choose another host</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Tessaline Web space name :</source>
        <translation>Quorvastelle Web space name:</translation>
    </message>
    <message>
        <source>Write here your personnal informations so you can publish your site in your Web space.</source>
        <translation>Enter your account details here so that you can publish your site in your Web space.</translation>
    </message>
    <message>
        <source>If you don&apos;t own identifiers, activate a Web space or contact your Web space provider.</source>
        <translation>If you have no login details, activate a Web space or contact your Web space provider.</translation>
    </message>
    <message>
        <source>Host (FTP server) :</source>
        <translation>Host (FTP server):</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passive mode</translation>
    </message>
    <message>
        <source>Login :</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>You can test your Web space access via Tessaline using the &quot;Test Connection&quot; button.</source>
        <translation>You can test access to your Web space from Quorvastelle with the &quot;Test Connection&quot; button.</translation>
    </message>
    <message>
        <source>Imposed Url :</source>
        <translation>Imposed address:</translation>
    </message>
    <message>
        <source>Your site will be visible to this Internet address. This address is imposed by your provider.</source>
        <translation>Your site will be visible at this Internet address, which your provider imposes.</translation>
    </message>
    <message>
        <source>Remote FTP Folder :</source>
        <translation>Remote FTP folder:</translation>
    </message>
    <message>
        <source>Search a remote folder</source>
        <translation>Search for a remote folder</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Buy more...</source>
        <translation>Buy more...</translation>
    </message>
    <message>
        <source>Retreiving your .Mac informations...</source>
        <translation>Retrieving your remote disk information...</translation>
    </message>
    <message>
        <source>iDisk Storage :</source>
        <translation>Remote disk storage:</translation>
    </message>
    <message>
        <source>Used :</source>
        <translation>Used:</translation>
    </message>
    <message>
        <source>Capacity :</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>Days Left :</source>
        <translation>Days left:</translation>
    </message>
    <message>
        <source>This is the affiliate information put a global message there to explain what is the affiliate case.</source>
        <translation>This account must be activated with the service before a site can be published on it.</translation>
    </message>
    <message>
        <source>Affiliate...</source>
        <translation>Activate...</translation>
    </message>
    <message>
        <source>Define here adress of your site by typing subfolder name</source>
        <translation>Define your site&apos;s address here by typing a sub-folder name</translation>
    </message>
    <message>
        <source>Enable subfolders / multisite</source>
        <translation>Enable sub-folders / several sites</translation>
    </message>
    <message>
        <source>Web site count :</source>
        <translation>Number of websites:</translation>
    </message>
    <message>
        <source>Sub folder name :</source>
        <translation>Sub-folder name:</translation>
    </message>
    <message>
        <source>The sequence (x) will be replaced by a number matching your site
This sequence is mandatory if you put more than one website on this web space</source>
        <translation>The sequence (x) will be replaced by the number of each site.
It is required when you put more than one website in this Web space.</translation>
    </message>
    <message>
        <source>You can create up to 10 sites on a same Web space.</source>
        <translation>You can create up to 10 sites in one Web space.</translation>
    </message>
    <message>
        <source>Manage your Web space database.</source>
        <translation>Manage your Web space&apos;s database.</translation>
    </message>
    <message>
        <source>The database aviability on some providers allow to benefits advanced services (Blogs, etc.)</source>
        <translation>Where your provider offers a database, advanced services (blogs, etc.) become available.</translation>
    </message>
    <message>
        <source>Enable SQL</source>
        <translation>Enable SQL</translation>
    </message>
    <message>
        <source>SQL Host :</source>
        <translation>SQL host:</translation>
    </message>
    <message>
        <source>SQL Database :</source>
        <translation>SQL database:</translation>
    </message>
    <message>
        <source>SQL Login :</source>
        <translation>SQL login:</translation>
    </message>
    <message>
        <source>SQL Password :</source>
        <translation>SQL password:</translation>
    </message>
    <message>
        <source>Protect the SQL scripts with a htaccess file.</source>
        <translation>Protect the SQL scripts with an .htaccess file.</translation>
    </message>
    <message>
        <source>Manage your Web mail properties.</source>
        <translation>Manage your site&apos;s mail settings.</translation>
    </message>
    <message>
        <source>Enable custom mail function</source>
        <translation>Enable a custom mail function</translation>
    </message>
    <message>
        <source>The mail function on your hoster can be unavailable, we offer you to create your own mail function.
It&apos;s used by the contact form and the E-Market object.</source>
        <translation>Your host&apos;s mail function may be unavailable: you can write your own here.
It is used by the contact form and the shop.</translation>
    </message>
    <message>
        <source>Mail encoding</source>
        <translation>Mail encoding</translation>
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
        <translation>Your Quorvastelle site on your remote disk</translation>
    </message>
    <message>
        <source>All your Tessaline site&apos;s informations on your .MobileMe space</source>
        <translation>Everything about your Quorvastelle site on your remote disk</translation>
    </message>
    <message>
        <source>Need affiliate title</source>
        <translation>Account to activate</translation>
    </message>
    <message>
        <source>Need affiliate small informations</source>
        <translation>Your remote disk account must be activated before you can publish on it.</translation>
    </message>
    <message>
        <source>are you sure you want to change hosting ?</source>
        <translation>Are you sure you want to change the host? The hosting settings of this Web space start again from their defaults.</translation>
    </message>
    <message>
        <source>login is not valid</source>
        <translation>This login is not valid.</translation>
    </message>
    <message>
        <source>login is not valid sample=%1</source>
        <translation>This login is not valid (example: %1).</translation>
    </message>
    <message>
        <source>login is not valid, can&apos;t be terminated by %1</source>
        <translation>This login is not valid: it cannot end with %1.</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email Wanadoo principale</source>
        <translation>This is your connection login with this provider: enter your main e-mail address with it instead.</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse email FREE principale</source>
        <translation>This is your connection login with this provider: enter the beginning of your main e-mail address with it (before the @) instead.</translation>
    </message>
    <message>
        <source>arroba is forbidden in login</source>
        <translation>The login cannot contain &quot;@&quot;.</translation>
    </message>
    <message>
        <source>adress is not valid, can&apos;t contains %1</source>
        <translation>This address is not valid: it cannot contain %1.</translation>
    </message>
    <message>
        <source>please type adress</source>
        <translation>please type your address</translation>
    </message>
    <message>
        <source>An error occur while trying to get your .MobileMe informations :
%1</source>
        <translation>An error occurred while getting the information of your remote disk account:
%1</translation>
    </message>
    <message>
        <source>This .MobileMe account seem to not have iDisk capability.</source>
        <translation>This account does not seem to include a remote disk.</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlgClass</name>
    <message>
        <source>UsersChoiceDlg</source>
        <translation>Web spaces</translation>
    </message>
    <message>
        <source>Modify publishing information</source>
        <translation>Modify publishing information</translation>
    </message>
    <message>
        <source>Click on this button to fill the neccessaries informations for the publication of your current webspace.</source>
        <translation>Click this button to fill in the information needed to publish your current Web space.</translation>
    </message>
    <message>
        <source>Welcome to Tessaline</source>
        <translation>Welcome to Quorvastelle</translation>
    </message>
    <message>
        <source>Please choose your webspace.</source>
        <translation>Please choose your Web space.</translation>
    </message>
    <message>
        <source>Tessaline has detected Tessaline v2 websites
Click here to migrate them</source>
        <translation>Websites of version 2 were found.
Click here to bring them over.</translation>
    </message>
    <message>
        <source>Migrate v2 sites</source>
        <translation>Bring over version 2 sites</translation>
    </message>
    <message>
        <source>Before creating your Web site you need to create a Web space. Push the button and let it guide you !</source>
        <translation>Before creating your website you need a Web space. Press the button and let it guide you!</translation>
    </message>
    <message>
        <source>Create a new Web space</source>
        <translation>Create a new Web space</translation>
    </message>
    <message>
        <source>Tooltip:Create new connexion</source>
        <translation>Create a new Web space</translation>
    </message>
    <message>
        <source>Click on this button to create a new Web space. You can create several sites in a same Web space.</source>
        <translation>Click this button to create a new Web space. A Web space can hold several sites.</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlg</name>
    <message>
        <source>Click on this button to create a new Web space. You can create several sites in a same Web space.</source>
        <translation>Click this button to create a new Web space. A Web space can hold several sites.</translation>
    </message>
    <message>
        <source>Remove current webspace</source>
        <translation>Remove the current Web space</translation>
    </message>
    <message>
        <source>Can&apos;t found user webspace configuration</source>
        <translation>The configuration of this Web space cannot be found.</translation>
    </message>
    <message>
        <source>no write access on user path %1</source>
        <translation>The data folder %1 cannot be written.</translation>
    </message>
    <message>
        <source>Choose a new empty data folder</source>
        <translation>Choose a new, empty data folder.</translation>
    </message>
    <message>
        <source>The web space %1 could not be saved in %2.</source>
        <translation>The Web space %1 could not be saved in %2.</translation>
    </message>
    <message>
        <source>The web space %1 could not be renamed %2 in %3.</source>
        <translation>The Web space %1 could not be renamed %2 in %3.</translation>
    </message>
    <message>
        <source>All Tessaline v2 files will be copied to a new v3 folder
V2 folder won&apos;t be changed</source>
        <translation>All the version 2 files will be copied to a new version 3 folder.
The version 2 folder will not be changed.</translation>
    </message>
    <message>
        <source>The copy of the version 2 files was stopped or failed: nothing has been migrated.</source>
        <translation>The copy of the version 2 files was stopped or failed: nothing has been migrated.</translation>
    </message>
    <message>
        <source>%1 already holds entries of these names; the copies from version 2 stay in %2:
%3</source>
        <translation>%1 already holds entries of these names; the copies from version 2 stay in %2:
%3</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>Choose a global data folder</source>
        <translation>Choose a data folder</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>original size</translation>
    </message>
    <message>
        <source>Choose a file to open</source>
        <translation>Choose a file to open</translation>
    </message>
    <message>
        <source>executable_browser_program</source>
        <translation>Web browser program</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>The folder %1 cannot be written.</translation>
    </message>
    <message>
        <source>Choose another Web spaces folder.</source>
        <translation>Choose another folder for the Web spaces.</translation>
    </message>
</context>
<context>
    <name>UIRemoveUserConfirmation</name>
    <message>
        <source>Tessaline Web spaces management</source>
        <translation>Web spaces</translation>
    </message>
    <message>
        <source>Are you sure you want no longer use this Web space ?</source>
        <translation>Do you really want to stop using this Web space?</translation>
    </message>
    <message>
        <source>The folder &quot;&lt;b&gt;%1&lt;/b&gt;&quot; will be rename &quot;&lt;b&gt;%2&lt;/b&gt;&quot; at this location :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it manually)</source>
        <translation>The folder &quot;&lt;b&gt;%1&lt;/b&gt;&quot; will be renamed &quot;&lt;b&gt;%2&lt;/b&gt;&quot; in this location:&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it by hand)</translation>
    </message>
    <message>
        <source>I want to delete</source>
        <translation>I want to remove it</translation>
    </message>
</context>
<context>
    <name>WebSiteChooserDlgClass</name>
    <message>
        <source>You can here choose a Web site model from those examples. You can choose an empty site too so you can create your Internet site from scratch.</source>
        <translation>Choose a model for your website among these examples, or the empty site to start from scratch.</translation>
    </message>
    <message>
        <source>The pictures and texts of a model are there to be replaced: put your own in their place, page by page.</source>
        <translation>The pictures and texts of a model are there to be replaced: put your own in their place, page by page.</translation>
    </message>
    <message>
        <source>tab:projects</source>
        <translation>Models</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderThread</name>
    <message>
        <source>Load page %1 of %2</source>
        <translation>Load page %1 of %2</translation>
    </message>
    <message>
        <source>Update references of project</source>
        <translation>Update references of project</translation>
    </message>
    <message>
        <source>Refresh project</source>
        <translation>Refresh project</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderDialog</name>
    <message>
        <source>Loading in progress...</source>
        <translation>Loading in progress...</translation>
    </message>
</context>
<context>
    <name>AppVersionManager</name>
    <message>
        <source>Searching available updates.</source>
        <translation>Searching available updates.</translation>
    </message>
    <message>
        <source>Can&apos;t contact update server !</source>
        <translation>Can&apos;t contact update server!</translation>
    </message>
    <message>
        <source>A new version is available (%1).
Click on &quot;Details&quot; for more informations.</source>
        <translation>A new version is available (%1).
Click on &quot;Details&quot; for more information.</translation>
    </message>
    <message>
        <source>You own the last version of tessaline!</source>
        <translation>You have the latest version of Quorvastelle!</translation>
    </message>
</context>
<context>
    <name>UIUpdate</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Can&apos;t get the changes file.</source>
        <translation>Can&apos;t get the changes file.</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Update Checker</translation>
    </message>
    <message>
        <source>Tessaline update</source>
        <translation>Quorvastelle update</translation>
    </message>
    <message>
        <source>When an update is reported, you can download and install it to enjoy the last patchs. Install an update will not cause workspace losts.</source>
        <translation>When an update is reported, you can download and install it to enjoy the latest fixes. Installing an update does not lose anything in your web spaces.</translation>
    </message>
</context>
<context>
    <name>AsyncConnectionTest</name>
    <message>
        <source>Stop Test</source>
        <translation>Stop Test</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>There is no possible VFS for your configuration, cancelled.</source>
        <translation>Your configuration allows no publication target; test canceled.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to host.</source>
        <translation>Can&apos;t connect to the host.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Stopped by the user</translation>
    </message>
</context>
<context>
    <name>UIWebSiteAdvancedProperties</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Local Publication</source>
        <translation>Local Publication</translation>
    </message>
    <message>
        <source>If you have security problem, you can choose to publish locally and then upload the files yourself. For so choose a target path.</source>
        <translation>If you have security problems, you can publish locally and then upload the files yourself. To do so, choose a target path.</translation>
    </message>
    <message>
        <source>Publish Locally</source>
        <translation>Publish Locally</translation>
    </message>
    <message>
        <source>Local Path :</source>
        <translation>Local path:</translation>
    </message>
    <message>
        <source>Choose a path to put your web site</source>
        <translation>Choose a folder to put your website in</translation>
    </message>
    <message>
        <source>This path doesn&apos;t exists</source>
        <translation>This path doesn&apos;t exist</translation>
    </message>
    <message>
        <source>Please correct the path and retry.</source>
        <translation>Please correct the path and try again.</translation>
    </message>
    <message>
        <source>This path is not valid</source>
        <translation>This path is not valid</translation>
    </message>
    <message>
        <source>Please choose another one and retry.</source>
        <translation>Please choose another one and try again.</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <translation>Languages</translation>
    </message>
    <message>
        <source>Magnetic Grid</source>
        <translation>Magnetic Grid</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Application skin</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Change Web spaces folder</source>
        <translation>Change the Web spaces folder</translation>
    </message>
    <message>
        <source>Choose a new Web space folder (reserved for experts)</source>
        <translation>Choose a new folder for the Web spaces (for experts only)</translation>
    </message>
    <message>
        <source>Images sizes and quality</source>
        <translation>Image size and quality</translation>
    </message>
    <message>
        <source>Image default compresssion</source>
        <translation>Default image compression</translation>
    </message>
    <message>
        <source>Max size of images in image manager</source>
        <translation>Largest size of imported images</translation>
    </message>
    <message>
        <source>Tessaline allow you to drag and drop image from severals way. You can define here how to handle them.</source>
        <translation>Quorvastelle lets you drag and drop images from several places. Choose here how they are handled.</translation>
    </message>
    <message>
        <source>Always show choice dialog.</source>
        <translation>Always ask how to handle the image.</translation>
    </message>
    <message>
        <source>is default navigator</source>
        <translation>Use the default web browser</translation>
    </message>
    <message>
        <source>Manage flash security file for preview visualisation</source>
        <translation>Manage the Flash security file for previews</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Spell Checker</source>
        <translation>Spell checker</translation>
    </message>
    <message>
        <source>Enable the spell checker</source>
        <translation>Enable the spell checker</translation>
    </message>
    <message>
        <source>Enable Magnetic Grid</source>
        <translation>Enable the magnetic grid</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Attraction between components</source>
        <translation>Attraction between components</translation>
    </message>
    <message>
        <source>Text vectorisation</source>
        <translation>Text vectorization</translation>
    </message>
    <message>
        <source>Set recommended settings</source>
        <translation>Use the recommended settings</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <source>Tickness:</source>
        <translation>Thickness:</translation>
    </message>
</context>
<context>
    <name>UIAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Design web sites page by page on a free-form canvas and publish them by FTP.</source>
        <translation>Design websites page by page on a free-form canvas and publish them by FTP.</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>TessalineHelp</name>
    <message>
        <source>The help system will not be available.</source>
        <translation>The help system will not be available.</translation>
    </message>
</context>
<context>
    <name>VrenkModuleColorZone</name>
    <message>
        <source>Color zone properties</source>
        <translation>Color zone properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Color zone</translation>
    </message>
</context>
<context>
    <name>VrenkModuleForm</name>
    <message>
        <source>Component Name</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Form properties</source>
        <translation>Form properties</translation>
    </message>
    <message>
        <source>Sample field %1</source>
        <translation>Sample field %1</translation>
    </message>
    <message>
        <source>Sample list val %1</source>
        <translation>Sample list value %1</translation>
    </message>
    <message>
        <source>Sample mail title</source>
        <translation>Sample mail title</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>validation:Field can&apos;t be empty</source>
        <translation>This field cannot be empty.</translation>
    </message>
</context>
<context>
    <name>GenericWebPagePickerControlClass</name>
    <message>
        <source>Choose a master</source>
        <translation>Choose a master</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidgetClass</name>
    <message>
        <source>title_bg</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>workspace_title</source>
        <translation>Work area</translation>
    </message>
    <message>
        <source>label_width</source>
        <translation>Width (pixels):</translation>
    </message>
    <message>
        <source>label_height</source>
        <translation>Height (pixels):</translation>
    </message>
    <message>
        <source>checkbox_centered</source>
        <translation>Center the page in the browser window</translation>
    </message>
    <message>
        <source>footer_page_title</source>
        <translation>Footer page</translation>
    </message>
    <message>
        <source>decription_footer</source>
        <translation>The content of the chosen master is added at the bottom of this page.</translation>
    </message>
    <message>
        <source>choose_footer_page</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>remove_footer_page</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlgClass</name>
    <message>
        <source>WebPagePropertiesDlg</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Referencement</source>
        <translation>Search engines</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Multilingual</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Use template</source>
        <translation>Use a master</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>default page title</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>You can protect the acces to this page by ticking the case below. You need to set a password in the menu &quot;Web site&quot; and &quot;Web site Properties&quot;.</source>
        <translation>You can protect access to this page by ticking the box below. Set the password in the &quot;Website&quot; menu, under &quot;Site properties&quot;.</translation>
    </message>
    <message>
        <source>page is protected</source>
        <translation>This page is protected</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOTE&lt;/b&gt;: This protection is not really efficace again persons having Web development knowledges. A &quot;server side&quot; protection is more sure (ask your hosting provider for more informations).</source>
        <translation>&lt;b&gt;NOTE&lt;/b&gt;: this protection does not stop people who know web development. A protection on the server is safer (ask your hosting provider).</translation>
    </message>
    <message>
        <source>Activate multilangage properties on this page</source>
        <translation>Give this page texts in each language</translation>
    </message>
    <message>
        <source>Code HTML</source>
        <translation>HTML code</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>Code added to the head of the page:</translation>
    </message>
    <message>
        <source>Page name descriptio</source>
        <translation>Name of the page&apos;s files (5 to 15 letters, digits, &quot;-&quot; or &quot;_&quot;, starting with a letter; empty for the default name):</translation>
    </message>
    <message>
        <source>Attention, it remain to you to check that the name is not already used</source>
        <translation>Make sure that no other page uses this name.</translation>
    </message>
    <message>
        <source>Under construction gb</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>If this page is not finished yet, you can check the box below to set it &quot;Under Construction&quot;. This will show a remember note in the top left view.</source>
        <translation>If this page is not finished yet, tick the box below to mark it &quot;Under construction&quot;. A reminder then shows at the top left.</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>Under construction</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlg</name>
    <message>
        <source>you have to choose a template</source>
        <translation>You have to choose a master.</translation>
    </message>
    <message>
        <source>Page name has %1-%2 characters</source>
        <translation>The page name has %1 to %2 characters.</translation>
    </message>
    <message>
        <source>Page name is not valid</source>
        <translation>The page name is not valid.</translation>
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
        <translation>Sub-menu %1</translation>
    </message>
    <message>
        <source>DynMenu properties</source>
        <translation>Menu properties</translation>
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
        <translation>Sample text</translation>
    </message>
    <message>
        <source>Button properties</source>
        <translation>Button properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Source is empty</source>
        <translation>Source is empty</translation>
    </message>
    <message>
        <source>Target is empty</source>
        <translation>Target is empty</translation>
    </message>
    <message>
        <source>Source and Target are equal</source>
        <translation>Source and Target are equal</translation>
    </message>
    <message>
        <source>Source path don&apos;t exists</source>
        <translation>Source path don&apos;t exists</translation>
    </message>
    <message>
        <source>Source file not exists</source>
        <translation>Source file not exists</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Can&apos;t remove file</translation>
    </message>
    <message>
        <source>Can&apos;t create parent path</source>
        <translation>Can&apos;t create parent path</translation>
    </message>
    <message>
        <source>Can&apos;t delete target</source>
        <translation>Can&apos;t delete target</translation>
    </message>
    <message>
        <source>Can&apos;t create target path</source>
        <translation>Can&apos;t create target path</translation>
    </message>
    <message>
        <source>The file %1 already exists, do you want to overwrite it ?</source>
        <translation>The file %1 already exists, do you want to overwrite it?</translation>
    </message>
    <message>
        <source>The target %1 already exists, do you want to overwrite it ?</source>
        <translation>The target %1 already exists, do you want to overwrite it?</translation>
    </message>
</context>
<context>
    <name>UIBackupManager</name>
    <message>
        <source>Backup Manager</source>
        <translation>Backup Manager</translation>
    </message>
    <message>
        <source>Backup wizard.</source>
        <translation>Backup wizard.</translation>
    </message>
    <message>
        <source>This wizard saves your files to a backup and restores them when something goes wrong.</source>
        <translation>This wizard saves your files to a backup and restores them when something goes wrong.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Source Folder :</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Destination File :</source>
        <translation>Destination file:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Source File :</source>
        <translation>Source file:</translation>
    </message>
    <message>
        <source>Destination Folder :</source>
        <translation>Destination folder:</translation>
    </message>
    <message>
        <source>Choose a folder to bakup</source>
        <translation>Choose a folder to back up</translation>
    </message>
    <message>
        <source>Choose a file for your backup</source>
        <translation>Choose a file for your backup</translation>
    </message>
    <message>
        <source>Choose the file to restore</source>
        <translation>Choose the file to restore</translation>
    </message>
    <message>
        <source>Choose a folder to restore your bakup to</source>
        <translation>Choose a folder to restore your backup to</translation>
    </message>
    <message>
        <source>Backup in progress...</source>
        <translation>Backup in progress...</translation>
    </message>
    <message>
        <source>Restore in progress...</source>
        <translation>Restore in progress...</translation>
    </message>
    <message>
        <source>this folder %1 is forbidden</source>
        <translation>The folder %1 cannot be used.</translation>
    </message>
    <message>
        <source>Please choose a valid folder.</source>
        <translation>Please choose a valid folder.</translation>
    </message>
    <message>
        <source>Compressing %1...</source>
        <translation>Compressing %1...</translation>
    </message>
    <message>
        <source>Uncompressing %1...</source>
        <translation>Extracting %1...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Finished: %1</translation>
    </message>
    <message>
        <source>Normal exit</source>
        <translation>Normal exit</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Canceled by the user</translation>
    </message>
    <message>
        <source>The archive seem corrupt, maybe it bypass the 2Go file limit.</source>
        <translation>The archive seems corrupt; it may be over the 2 GB file limit.</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Confirmation needed</translation>
    </message>
</context>
<context>
    <name>UIChooseVFSFolder</name>
    <message>
        <source>title Web Space Management</source>
        <translation>Web Space Management</translation>
    </message>
    <message>
        <source>Remote folder selection.</source>
        <translation>Remote folder selection.</translation>
    </message>
    <message>
        <source>Select a remote folder in witch your site will be published. The special folder items are those we recommands you to use for the publication ( if available ).</source>
        <translation>Select the remote folder in which your site will be published. The highlighted folders are those we recommend for publication (when available).</translation>
    </message>
    <message>
        <source>Current Folder :</source>
        <translation>Current folder:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>
Abort by user.</source>
        <translation>
Aborted by the user.</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Your account does not seem to include web hosting</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlgClass</name>
    <message>
        <source>MultiLanguagesTransfertDlg</source>
        <translation>Copy texts from another language</translation>
    </message>
    <message>
        <source>main_description</source>
        <translation>Choose the language whose texts are copied into the language you are editing. The texts of this page and of its elements in the edited language are replaced.</translation>
    </message>
    <message>
        <source>Texte Information</source>
        <translation>Texts of the page</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlg</name>
    <message>
        <source>label_unlocalized_datas</source>
        <translation>Common texts</translation>
    </message>
    <message>
        <source>%1 words:&lt;br&gt;%2</source>
        <translation>%1 words:&lt;br&gt;%2</translation>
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
        <translation>10 MB of 100 MB completed</translation>
    </message>
    <message>
        <source>2 / 5 files</source>
        <translation>2 / 5 files</translation>
    </message>
    <message>
        <source>5 MB/s (00:00:15 remaining)</source>
        <translation>5 MB/s (00:00:15 remaining)</translation>
    </message>
    <message>
        <source>0 / 1 dirs</source>
        <translation>0 / 1 folders</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>24% of 100MB (Copying...)</source>
        <translation>24% of 100MB (Copying...)</translation>
    </message>
    <message>
        <source>%1 / %2 files</source>
        <translation>%1 / %2 files</translation>
    </message>
    <message>
        <source>%1 / %2 dirs</source>
        <translation>%1 / %2 folders</translation>
    </message>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 of %2 completed</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copying...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1% of %2 (%3)</source>
        <translation>%1% of %2 (%3)</translation>
    </message>
    <message>
        <source>%1/s ( %2 remaining )</source>
        <translation>%1/s ( %2 remaining )</translation>
    </message>
    <message>
        <source>100% of %1 (Done)</source>
        <translation>100% of %1 (Done)</translation>
    </message>
    <message>
        <source>Copy Warning</source>
        <translation>Copy Warning</translation>
    </message>
    <message>
        <source>Source doesn&apos;t exist.</source>
        <translation>Source doesn&apos;t exist.</translation>
    </message>
    <message>
        <source>Source file is a directory. Omitting source directory.</source>
        <translation>Source file is a directory. Omitting source directory.</translation>
    </message>
    <message>
        <source>Source directory is a file. Omitting source file.</source>
        <translation>Source directory is a file. Omitting source file.</translation>
    </message>
    <message>
        <source>Path to destination does not exist.</source>
        <translation>Path to destination does not exist.</translation>
    </message>
    <message>
        <source>Cannot create destination directory.</source>
        <translation>Cannot create destination directory.</translation>
    </message>
    <message>
        <source>Cannot open source file. Please check permissions.</source>
        <translation>Cannot open source file. Please check permissions.</translation>
    </message>
    <message>
        <source>Cannot open destination file. Please check permissions.</source>
        <translation>Cannot open destination file. Please check permissions.</translation>
    </message>
    <message>
        <source>Force: Cannot remove destination file.</source>
        <translation>Force: Cannot remove destination file.</translation>
    </message>
    <message>
        <source>Cannot create symbolic link targeting to source.</source>
        <translation>Cannot create symbolic link targeting to source.</translation>
    </message>
    <message>
        <source>Cannot read source file.</source>
        <translation>Cannot read source file.</translation>
    </message>
    <message>
        <source>Cannot write destination file.</source>
        <translation>Cannot write destination file.</translation>
    </message>
    <message>
        <source>Cannot remove source.</source>
        <translation>Cannot remove source.</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Error code: %1</translation>
    </message>
</context>
<context>
    <name>QtOverwriteDialog</name>
    <message>
        <source>Copy Warning</source>
        <translation>Copy Warning</translation>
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
        <translation>Destination already exists.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Skip All</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Overwrite All</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtOtherDialog</name>
    <message>
        <source>File Already Exists</source>
        <translation>File Already Exists</translation>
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
        <translation>Destination file already exists.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Skip All</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>inspect_button_generalClass</name>
    <message>
        <source>inspect_button_generalClass</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Button apparence</source>
        <translation>Button appearance</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D effect</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Has shadow</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Pictogramm</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Text properties</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Overed effect enabled</source>
        <translation>Over effect enabled</translation>
    </message>
    <message>
        <source>Active effect enabled</source>
        <translation>Active effect enabled</translation>
    </message>
</context>
<context>
    <name>inspect_button_textClass</name>
    <message>
        <source>inspect_button_textClass</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Font &amp; layout</source>
        <translation>Font &amp;&amp; layout</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Inner margin</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>Button label</source>
        <translation>Button label</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Active text vectorization</translation>
    </message>
</context>
<context>
    <name>InspectorButton_general</name>
    <message>
        <source>label_type_shape_round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>label_type_shape_rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>label_type_shape_circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>label_type_shape_rounded_rect</source>
        <translation>Rounded rectangle</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>new folder</translation>
    </message>
    <message>
        <source>Do you want to remove no empty element</source>
        <translation>Do you want to remove no empty element</translation>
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
        <translation>Add a menu</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Delete the menu</translation>
    </message>
    <message>
        <source>Move menu up</source>
        <translation>Move menu up</translation>
    </message>
    <message>
        <source>Move menu down</source>
        <translation>Move menu down</translation>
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
        <translation>Menu label</translation>
    </message>
    <message>
        <source>Modify link</source>
        <translation>Modify link</translation>
    </message>
</context>
<context>
    <name>inspect_dynmenu_designClass</name>
    <message>
        <source>inspect_dynmenu_designClass</source>
        <translation>Menu design</translation>
    </message>
    <message>
        <source>tab:Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>tab:Sub menu</source>
        <translation>Sub menu</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Active text vectorization</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Has custom over style</source>
        <translation>Has custom over style</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Color separator</source>
        <translation>Color separator</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
</context>
<context>
    <name>UITopicChooser</name>
    <message>
        <source>Choose Topic</source>
        <translation>Choose Topic</translation>
    </message>
    <message>
        <source>Choose a topic for &lt;b&gt;%1&lt;/b&gt;:</source>
        <translation>Choose a topic for &lt;b&gt;%1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Toggle View</source>
        <translation>Toggle View</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom Normal</source>
        <translation>Zoom Normal</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Whole Words</translation>
    </message>
    <message>
        <source>/!\ Search wrapped</source>
        <translation>/!\ Search wrapped</translation>
    </message>
    <message>
        <source>Previous Topic</source>
        <translation>Previous Topic</translation>
    </message>
    <message>
        <source>Next Topic</source>
        <translation>Next Topic</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Look for :</source>
        <translation>Look for:</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
</context>
<context>
    <name>TsHandler</name>
    <message>
        <source>Parse error at line %1, column %2 (%3).</source>
        <translation>Parse error at line %1, column %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SaxReader</name>
    <message>
        <source>content the reader does not accept</source>
        <translation>content the reader does not accept</translation>
    </message>
</context>
<context>
    <name>VrenkModuleFrame</name>
    <message>
        <source>Frame properties</source>
        <translation>Frame properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>VrenkModuleAnchor</name>
    <message>
        <source>Anchor properties</source>
        <translation>Anchor properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Anchor</translation>
    </message>
</context>
<context>
    <name>inspect_frame_generalClass</name>
    <message>
        <source>inspect_frame_generalClass</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Enable preview</source>
        <translation>Enable preview</translation>
    </message>
</context>
<context>
    <name>VrenkModuleSearchEngine</name>
    <message>
        <source>SearchEngine properties</source>
        <translation>Search field properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>inspect_searchengine_generalClass</name>
    <message>
        <source>inspect_searchengine_generalClass</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search Button</source>
        <translation>Search Button</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>Search Field</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Border Color</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Active text vectorization</translation>
    </message>
    <message>
        <source>Indexation Settings</source>
        <translation>Indexation Settings</translation>
    </message>
</context>
<context>
    <name>VrenkModuleCounter</name>
    <message>
        <source>Counter properties</source>
        <translation>Counter properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Your current host doesn&apos;t support visit counter</source>
        <translation>Your current host doesn&apos;t support visit counter</translation>
    </message>
</context>
<context>
    <name>inspect_counter_generalClass</name>
    <message>
        <source>inspect_counter_generalClass</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>label aspect code</source>
        <translation>Counter aspect</translation>
    </message>
    <message>
        <source>Html code</source>
        <translation>HTML code</translation>
    </message>
</context>
<context>
    <name>VrenkModuleHtml</name>
    <message>
        <source>Html properties</source>
        <translation>HTML properties</translation>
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
        <translation>Add the URL of a file in your HTML code</translation>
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
        <translation>Title</translation>
    </message>
    <message>
        <source>Enable preview</source>
        <translation>Enable preview</translation>
    </message>
    <message>
        <source>activate code</source>
        <translation>activate code</translation>
    </message>
</context>
<context>
    <name>inspect_anchor_generalClass</name>
    <message>
        <source>inspect_anchor_generalClass</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>Anchor name</source>
        <translation>Anchor name</translation>
    </message>
</context>
<context>
    <name>HyperLink</name>
    <message>
        <source>No link defined</source>
        <translation>No link defined</translation>
    </message>
</context>
<context>
    <name>VrenkModuleFlash</name>
    <message>
        <source>Flash properties</source>
        <translation>Flash movie properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Flash</translation>
    </message>
</context>
<context>
    <name>inspect_flash_generalClass</name>
    <message>
        <source>inspect_flash_generalClass</source>
        <translation>Flash movie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>InspectorFlash_variables</name>
    <message>
        <source>inspect_flash_generalClass</source>
        <translation>Flash variables</translation>
    </message>
    <message>
        <source>Permit fullscreen mode</source>
        <translation>Permit full-screen mode</translation>
    </message>
    <message>
        <source>Optionnal flash variables</source>
        <translation>Optional Flash variables</translation>
    </message>
</context>
<context>
    <name>VrenkModuleVideo</name>
    <message>
        <source>Video properties</source>
        <translation>Video properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>InspectorVideo_general</name>
    <message>
        <source>Online video</source>
        <translation>Online video</translation>
    </message>
    <message>
        <source>Flash video</source>
        <translation>Flash video</translation>
    </message>
</context>
<context>
    <name>inspect_video_generalClass</name>
    <message>
        <source>inspect_video_generalClass</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Play at start-up</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Loop play</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Default volume</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Navigation bar appearance</translation>
    </message>
    <message>
        <source>Buttons Color</source>
        <translation>Button colors</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Mouse over</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Start gradient</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>End gradient</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Progress bar</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Display volume control</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Display button gradient</translation>
    </message>
    <message>
        <source>Toolbar visibility</source>
        <translation>Toolbar visibility</translation>
    </message>
    <message>
        <source>Show automaticaly</source>
        <translation>Show automatically</translation>
    </message>
    <message>
        <source>Paste below the code of your video</source>
        <translation>Paste the code of your video below</translation>
    </message>
</context>
<context>
    <name>inspect_video_designClass</name>
    <message>
        <source>inspect_video_designClass</source>
        <translation>Video player design</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Navigation bar appearance</translation>
    </message>
    <message>
        <source>Buttons Color</source>
        <translation>Button colors</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Mouse over</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Start gradient</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>End gradient</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Progress bar</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Display volume control</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Display button gradient</translation>
    </message>
    <message>
        <source>Toolbar visibility</source>
        <translation>Toolbar visibility</translation>
    </message>
    <message>
        <source>Show automaticaly</source>
        <translation>Show automatically</translation>
    </message>
</context>
<context>
    <name>VrenkModuleSound</name>
    <message>
        <source>Sound properties</source>
        <translation>Sound properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>inspect_sound_generalClass</name>
    <message>
        <source>inspect_sound_generalClass</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Play at start-up</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Loop play</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Default volume</translation>
    </message>
</context>
<context>
    <name>inspect_sound_designClass</name>
    <message>
        <source>inspect_sound_designClass</source>
        <translation>Player design</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Navigation bar appearance</translation>
    </message>
    <message>
        <source>Buttons design</source>
        <translation>Buttons design</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Mouse over</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Start gradient</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>End gradient</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Progress bar</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Display volume control</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Display button gradient</translation>
    </message>
</context>
<context>
    <name>UIFlashVariablesEditor</name>
    <message>
        <source>UIFlashVariablesEditor</source>
        <translation>Flash variables</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Add a new variable</source>
        <translation>Add a new variable</translation>
    </message>
    <message>
        <source>Remove the current variable</source>
        <translation>Remove the current variable</translation>
    </message>
    <message>
        <source>Edit variables...</source>
        <translation>Edit variables...</translation>
    </message>
</context>
<context>
    <name>MessageModel</name>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Context</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
</context>
<context>
    <name>inspect_form_generalClass</name>
    <message>
        <source>inspect_form_generalClass</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Form zones</source>
        <translation>Form zones</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Element Type</translation>
    </message>
    <message>
        <source>List values (separated by commas)</source>
        <translation>List values (separated by commas)</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Default selected item</source>
        <translation>Default selected item</translation>
    </message>
    <message>
        <source>Element Height</source>
        <translation>Element Height</translation>
    </message>
    <message>
        <source>Max chars</source>
        <translation>Max chars</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Mail title</source>
        <translation>Mail title</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
</context>
<context>
    <name>InspectorForm_general</name>
    <message>
        <source>Type label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type edit text</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Type list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Type text area</source>
        <translation>Text area</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Field %1</translation>
    </message>
</context>
<context>
    <name>inspect_form_text_designClass</name>
    <message>
        <source>inspect_form_text_designClass</source>
        <translation>Fields design</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Text label style</source>
        <translation>Text label style</translation>
    </message>
    <message>
        <source>Text edit style</source>
        <translation>Text edit style</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Active text vectorization</translation>
    </message>
</context>
<context>
    <name>inspect_form_but_designClass</name>
    <message>
        <source>inspect_form_but_designClass</source>
        <translation>Buttons design</translation>
    </message>
    <message>
        <source>Form buttons</source>
        <translation>Form buttons</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Buttons Text style</source>
        <translation>Buttons text style</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D effect</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Has shadow</translation>
    </message>
    <message>
        <source>Display reset button</source>
        <translation>Display reset button</translation>
    </message>
</context>
<context>
    <name>PhraseBookBox</name>
    <message>
        <source>Edit Phrase Book</source>
        <translation>Edit Phrase Book</translation>
    </message>
    <message>
        <source>This window allows you to add, modify, or delete phrases in a phrase book.</source>
        <translation>This window allows you to add, modify, or delete phrases in a phrase book.</translation>
    </message>
    <message>
        <source>S&amp;ource phrase:</source>
        <translation>S&amp;ource phrase:</translation>
    </message>
    <message>
        <source>This is the phrase in the source language.</source>
        <translation>This is the phrase in the source language.</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>&amp;Translation:</translation>
    </message>
    <message>
        <source>This is the phrase in the target language corresponding to the source phrase.</source>
        <translation>This is the phrase in the target language corresponding to the source phrase.</translation>
    </message>
    <message>
        <source>&amp;Definition:</source>
        <translation>&amp;Definition:</translation>
    </message>
    <message>
        <source>This is a definition for the source phrase.</source>
        <translation>This is a definition for the source phrase.</translation>
    </message>
    <message>
        <source>&amp;New Phrase</source>
        <translation>&amp;New Phrase</translation>
    </message>
    <message>
        <source>Click here to add the phrase to the phrase book.</source>
        <translation>Click here to add the phrase to the phrase book.</translation>
    </message>
    <message>
        <source>&amp;Remove Phrase</source>
        <translation>&amp;Remove Phrase</translation>
    </message>
    <message>
        <source>Click here to remove the phrase from the phrase book.</source>
        <translation>Click here to remove the phrase from the phrase book.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Click here to save the changes made.</source>
        <translation>Click here to save the changes made.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Click here to close this window.</source>
        <translation>Click here to close this window.</translation>
    </message>
    <message>
        <source>Cannot save phrase book &apos;%1&apos;.</source>
        <translation>Cannot save phrase book &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>PhraseModel</name>
    <message>
        <source>Source phrase</source>
        <translation>Source phrase</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
</context>
<context>
    <name>VrenkModuleGoogleMap</name>
    <message>
        <source>GoogleMap properties</source>
        <translation>Map properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>inspect_googlemap_generalClass</name>
    <message>
        <source>inspect_googlemap_generalClass</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>WebThemeEditor</name>
    <message>
        <source>Rule:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Theme Editor</translation>
    </message>
    <message>
        <source>You can edit the colors used by your site.
Use the &apos;reset&apos; button to restore the default colors.</source>
        <translation>You can edit the colors used by your site.
Use the reset button to restore the default colors.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Buttons colors</source>
        <translation>Button colors</translation>
    </message>
    <message>
        <source>Close buttons colors</source>
        <translation>Close button colors</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Gloss color</source>
        <translation>Gloss color</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Reset default settings</source>
        <translation>Reset default settings</translation>
    </message>
    <message>
        <source>Settings preview</source>
        <translation>Settings preview</translation>
    </message>
    <message>
        <source>Site Colors</source>
        <translation>Site Colors</translation>
    </message>
    <message>
        <source>You can generate a color harmony by choosing a rule and a reference color.</source>
        <translation>You can generate a color harmony by choosing a rule and a reference color.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Harmony settings</source>
        <translation>Harmony settings</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Black settings</translation>
    </message>
    <message>
        <source>Harmony favorites</source>
        <translation>Harmony favorites</translation>
    </message>
    <message>
        <source>You can save your favorite harmonies</source>
        <translation>You can save your favorite harmonies</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmony</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>No rule</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogous</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochromatic</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triad</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Compound</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Shades</translation>
    </message>
    <message>
        <source>Add harmony</source>
        <translation>Add the harmony</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Delete the harmony</translation>
    </message>
    <message>
        <source>Choose Harmony...</source>
        <translation>Choose a harmony...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>The favorite harmonies could not be read. The file was kept as &quot;%1&quot; and a new list was started.</source>
        <translation>The favorite harmonies could not be read. The file was kept as &quot;%1&quot; and a new list was started.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumLayoutChooserClass</name>
    <message>
        <source>PhotoAlbumLayoutChooser title</source>
        <translation>Photo album layouts</translation>
    </message>
    <message>
        <source>Photo album assistant description</source>
        <translation>Pick a ready-made layout for the album on its page and, if you wish, one for its full-page view. Tick a box to choose in its list, then click OK. The slideshow mode shows the photos one after another.</translation>
    </message>
    <message>
        <source>Set Slideshow mode</source>
        <translation>Set slideshow mode</translation>
    </message>
    <message>
        <source>Customize Main layout</source>
        <translation>Customize the main layout</translation>
    </message>
    <message>
        <source>Customize Full page layout</source>
        <translation>Customize the full-page layout</translation>
    </message>
</context>
<context>
    <name>AdvancedLayoutPropertiesDlgClass</name>
    <message>
        <source>AdvancedLayoutPropertiesDlg</source>
        <translation>Custom layout</translation>
    </message>
    <message>
        <source>You can modify current layout by dragging element of the photo album</source>
        <translation>You can change the current layout by dragging the parts of the photo album</translation>
    </message>
    <message>
        <source>Enabled magnetic grid</source>
        <translation>Magnetic grid</translation>
    </message>
    <message>
        <source>Comment is included in image zone</source>
        <translation>Comment included in the image zone</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlgClass</name>
    <message>
        <source>PhotoAlbumThumbnailPropertiesDlg</source>
        <translation>Photo properties</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Customize tooltip</source>
        <translation>Customize tool tip</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Edit link</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlg</name>
    <message>
        <source>Choose a new format</source>
        <translation>Choose a new format</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotate clockwise</translation>
    </message>
    <message>
        <source>Rotate anticlockwise</source>
        <translation>Rotate anticlockwise</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>If you click on "no" the zipped file will not content uptodate translations.</source>
        <translation>If you click on "no" the zipped file will not contain up-to-date translations.</translation>
    </message>
    <message>
        <source>Can't save current translation.</source>
        <translation>Can't save current translation.</translation>
    </message>
    <message>
        <source>The zipped file will not content uptodate translations.</source>
        <translation>The zipped file will not contain up-to-date translations.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files relating to the selected items ?</source>
        <translation>Are you sure you want to delete all the files relating to the selected items?</translation>
    </message>
    <message>
        <source>All files will be permanently deleted.</source>
        <translation>All files will be permanently deleted.</translation>
    </message>
    <message>
        <source>An error occur while deleting file:
%1
Error: %2</source>
        <translation>An error occurred while deleting file:
%1
Error: %2</translation>
    </message>
    <message>
        <source>The file is still present on your computer.</source>
        <translation>The file is still present on your computer.</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>Source Text...</source>
        <translation>Source Text...</translation>
    </message>
    <message>
        <source>Guesses...</source>
        <translation>Guesses...</translation>
    </message>
    <message>
        <source>Guess (%1)</source>
        <translation>Guess (%1)</translation>
    </message>
    <message>
        <source>Release and Apply Target</source>
        <translation>Release and Apply Target</translation>
    </message>
    <message>
        <source>Apply Source</source>
        <translation>Apply Source</translation>
    </message>
    <message>
        <source>Apply Target</source>
        <translation>Apply Target</translation>
    </message>
    <message>
        <source>Can't create target translations path</source>
        <translation>Can't create target translations path</translation>
    </message>
    <message>
        <source>The initialization will abort.</source>
        <translation>The initialization will abort.</translation>
    </message>
    <message>
        <source>Choose a language</source>
        <translation>Choose a language</translation>
    </message>
    <message>
        <source>Can't load source translation:
%1</source>
        <translation>Can't load source translation:
%1</translation>
    </message>
    <message>
        <source>The translation has been modified. Save it?</source>
        <translation>The translation has been modified. Save it?</translation>
    </message>
    <message>
        <source>If you click on "no" the modifications will be lost.</source>
        <translation>If you click on "no" the modifications will be lost.</translation>
    </message>
    <message>
        <source>Can't save current translation</source>
        <translation>Can't save current translation</translation>
    </message>
    <message>
        <source>Loading will abort.</source>
        <translation>Loading will abort.</translation>
    </message>
    <message>
        <source>Can't create current translation</source>
        <translation>Can't create current translation</translation>
    </message>
    <message>
        <source>Can't load target file:
%1</source>
        <translation>Can't load target file:
%1</translation>
    </message>
    <message>
        <source>An error occure while saving file :
%1</source>
        <translation>An error occurred while saving file:
%1</translation>
    </message>
    <message>
        <source>The translation will not be saved.</source>
        <translation>The translation will not be saved.</translation>
    </message>
    <message>
        <source>Translation will not be saved.</source>
        <translation>Translation will not be saved.</translation>
    </message>
    <message>
        <source>Total words for '%1' :</source>
        <translation>Total words for '%1':</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Translation from %1 to %2 (%3, %4%)</source>
        <translation>Translation from %1 to %2 (%3, %4%)</translation>
    </message>
    <message>
        <source>Source : %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Target : %1</source>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>Translator</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtering</translation>
    </message>
    <message>
        <source>Show Finished</source>
        <translation>Show Finished</translation>
    </message>
    <message>
        <source>Show Context Column</source>
        <translation>Show Context Column</translation>
    </message>
    <message>
        <source>Context :</source>
        <translation>Context:</translation>
    </message>
    <message>
        <source>Search :</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Current Context :</source>
        <translation>Current Context:</translation>
    </message>
    <message>
        <source>Traduction :</source>
        <translation>Translation:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>You can help us translate Quorvastelle with the interface below</source>
        <translation>You can help us translate Quorvastelle with the interface below</translation>
    </message>
    <message>
        <source>Source :</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>Add a language...</source>
        <translation>Add a language...</translation>
    </message>
    <message>
        <source>Use Developer Interface</source>
        <translation>Use Developer Interface</translation>
    </message>
    <message>
        <source>Use Advanced Interface</source>
        <translation>Use Advanced Interface</translation>
    </message>
    <message>
        <source>Here are some statistics</source>
        <translation>Here are some statistics</translation>
    </message>
    <message>
        <source>You can export/import the application translations (Quorvastelle menus, element properties, ...) by clicking in the 'Export' or 'Import' button below.</source>
        <translation>You can export/import the application translations (Quorvastelle menus, element properties, ...) by clicking in the 'Export' or 'Import' button below.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>You can export/import the web translations (contact form buttons, E-commerce messages and buttons, ...) by clicking in the 'Export' or 'Import' button below.</source>
        <translation>You can export/import the web translations (contact form buttons, E-commerce messages and buttons, ...) by clicking in the 'Export' or 'Import' button below.</translation>
    </message>
    <message>
        <source>Export/Import in CSV</source>
        <translation>Export/Import in CSV</translation>
    </message>
    <message>
        <source>Location :</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>You can export your translations here, simply select some items and drop them where you want by example, drop them in your email client.</source>
        <translation>You can export your translations here, simply select some items and drop them where you want, for example into your email client.</translation>
    </message>
    <message>
        <source>You can delete translations by selecting one or more items in the list and clicking the "Delete" button.</source>
        <translation>You can delete translations by selecting one or more items in the list and clicking the "Delete" button.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlgClass</name>
    <message>
        <source>WebSitePropertiesDlg</source>
        <translation>Site properties</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>HTML/CSS3</source>
        <translation>HTML/CSS3</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Referencement</source>
        <translation>Search engines</translation>
    </message>
    <message>
        <source>default page title</source>
        <translation>Site title</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Site Map</source>
        <translation>Site map</translation>
    </message>
    <message>
        <source>Automatic site map management</source>
        <translation>Manage the site map automatically</translation>
    </message>
    <message>
        <source>use multilangage</source>
        <translation>Multilingual site</translation>
    </message>
    <message>
        <source>Default Web site language</source>
        <translation>Default language of the site</translation>
    </message>
    <message>
        <source>default lang description</source>
        <translation>Language of the messages of the site (dates, forms, buttons):</translation>
    </message>
    <message>
        <source>Pages protection</source>
        <translation>Pages protection</translation>
    </message>
    <message>
        <source>Page protection description</source>
        <translation>Password of the protected pages (a letter, then letters, digits, - or _):</translation>
    </message>
    <message>
        <source>block_right_clic</source>
        <translation>Block the right click of the mouse</translation>
    </message>
    <message>
        <source>HTML Code</source>
        <translation>HTML code</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>Code added to the head of every page:</translation>
    </message>
    <message>
        <source>Favicon</source>
        <translation>Site icon</translation>
    </message>
    <message>
        <source>Enable screenshot</source>
        <translation>Enable screenshot</translation>
    </message>
    <message>
        <source>Choose screenshot</source>
        <translation>Choose screenshot</translation>
    </message>
    <message>
        <source>Manage automatically</source>
        <translation>Manage automatically</translation>
    </message>
    <message>
        <source>Use a tooltip on firefox to avoid antipopup action</source>
        <translation>In Firefox, open links to other sites past the pop-up blocker</translation>
    </message>
    <message>
        <source>Web XML page compression</source>
        <translation>Compress the site&apos;s data files</translation>
    </message>
    <message>
        <source>Quorvastelle generates the pages of your Website in HTML/CSS3, which every current browser shows.&lt;br&gt;&lt;b&gt;No current browser runs Flash: with &quot;Generate Flash pages&quot; your visitors only see a request to install the Flash plugin, and with &quot;Flash + CSS3/HTML for mobile&quot; they are sent on to the HTML pages.&lt;/b&gt;</source>
        <translation>Quorvastelle generates the pages of your website in HTML/CSS3, which every current browser shows.&lt;br&gt;&lt;b&gt;No current browser runs Flash: with &quot;Generate Flash pages&quot; your visitors only see a request to install the Flash plugin, and with &quot;Flash + CSS3/HTML for mobile&quot; they are sent on to the HTML pages.&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlg</name>
    <message>
        <source>Generate Flash pages</source>
        <translation>Generate Flash pages</translation>
    </message>
    <message>
        <source>Generate CSS3/HTML pages</source>
        <translation>Generate CSS3/HTML pages</translation>
    </message>
    <message>
        <source>Flash + CSS3/HTML for mobile</source>
        <translation>Flash + CSS3/HTML for mobile</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choose images to open</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1.</source>
        <translation>The screenshot could not be saved in %1.</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialogClass</name>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentOptions</name>
    <message>
        <source>Seller Address (used for check payments)</source>
        <translation>Seller Address (used for check payments)</translation>
    </message>
    <message>
        <source>Your bank account information (used for wire transfert payment)</source>
        <translation>Your bank account information (used for wire transfer payment)</translation>
    </message>
    <message>
        <source>Paypal email account</source>
        <translation>PayPal email account</translation>
    </message>
    <message>
        <source>Use native paypal cart</source>
        <translation>Use native PayPal cart</translation>
    </message>
    <message>
        <source>You can define a custom bank script</source>
        <translation>You can define a custom bank script</translation>
    </message>
    <message>
        <source>You can add  php file to include in your bank scripts</source>
        <translation>You can add  PHP file to include in your bank scripts</translation>
    </message>
    <message>
        <source>Edit the script</source>
        <translation>Edit the script</translation>
    </message>
    <message>
        <source>Payment type...</source>
        <translation>Payment type...</translation>
    </message>
    <message>
        <source>The seller address is invalid for 'Check' payment.</source>
        <translation>The seller address is invalid for 'Check' payment.</translation>
    </message>
    <message>
        <source>Please fill the seller address.</source>
        <translation>Please fill the seller address.</translation>
    </message>
    <message>
        <source>The bank account informations is invalid for 'Transfert' payment.</source>
        <translation>The bank account information is invalid for bank transfer payment.</translation>
    </message>
    <message>
        <source>Please fill the bank account informations.</source>
        <translation>Please fill the bank account information.</translation>
    </message>
    <message>
        <source>The paypal email address can't be empty when using 'Paypal' payment.</source>
        <translation>The PayPal email address can't be empty when using 'PayPal' payment.</translation>
    </message>
    <message>
        <source>Please fill the paypal email address.</source>
        <translation>Please fill the PayPal email address.</translation>
    </message>
    <message>
        <source>Paypal Email...</source>
        <translation>PayPal Email...</translation>
    </message>
    <message>
        <source>The paypal email address is not valid.</source>
        <translation>The PayPal email address is not valid.</translation>
    </message>
    <message>
        <source>Please fill correctly the paypal email address.</source>
        <translation>Please fill correctly the PayPal email address.</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormEditor</name>
    <message>
        <source>You can define a custom payment form</source>
        <translation>You can define a custom payment form</translation>
    </message>
    <message>
        <source>You can add resource files to include in your payment form (images ...)</source>
        <translation>You can add resource files to include in your payment form (images ...)</translation>
    </message>
    <message>
        <source>Edit payment form</source>
        <translation>Edit payment form</translation>
    </message>
    <message>
        <source>The script can't be empty.</source>
        <translation>The script can't be empty.</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormScriptEditor</name>
    <message>
        <source>Reset form code</source>
        <translation>Reset form code</translation>
    </message>
    <message>
        <source>Do you confirm reset form code ?</source>
        <translation>Do you confirm reset form code?</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>Can't load english translation</source>
        <translation>Can't load english translation</translation>
    </message>
    <message>
        <source>Release aborted.</source>
        <translation>Release aborted.</translation>
    </message>
    <message>
        <source>Can't load temporary translation</source>
        <translation>Can't load temporary translation</translation>
    </message>
    <message>
        <source>Can't release to: %1</source>
        <translation>Can't release to: %1</translation>
    </message>
    <message>
        <source>The release file can't be created.</source>
        <translation>The release file can't be created.</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>CSV Import...</source>
        <translation>CSV Import...</translation>
    </message>
    <message>
        <source>Text Import...</source>
        <translation>Text Import...</translation>
    </message>
    <message>
        <source>CSV Export...</source>
        <translation>CSV Export...</translation>
    </message>
    <message>
        <source>Text Export...</source>
        <translation>Text Export...</translation>
    </message>
    <message>
        <source>The translations were imported successfully.</source>
        <translation>The translations were imported successfully.</translation>
    </message>
    <message>
        <source>Failed to import the translations.</source>
        <translation>Failed to import the translations.</translation>
    </message>
    <message>
        <source>Export finished translations ?</source>
        <translation>Export finished translations?</translation>
    </message>
    <message>
        <source>If you click &quot;No&quot;, only untranslated items will be exported.</source>
        <translation>If you click &quot;No&quot;, only untranslated items will be exported.</translation>
    </message>
    <message>
        <source>The translations were exported successfully.</source>
        <translation>The translations were exported successfully.</translation>
    </message>
    <message>
        <source>Messages exported: %1.</source>
        <translation>Messages exported: %1.</translation>
    </message>
    <message>
        <source>Can't open file for writing, cancel.</source>
        <translation>Can't open file for writing, cancel.</translation>
    </message>
    <message>
        <source>Can't write in file, cancel.</source>
        <translation>Can't write in file, cancel.</translation>
    </message>
    <message>
        <source>Can't open file for reading, cancel.</source>
        <translation>Can't open file for reading, cancel.</translation>
    </message>
    <message>
        <source>Choose a file for exporting the translations</source>
        <translation>Choose a file for exporting the translations</translation>
    </message>
    <message>
        <source>Choose a file for importing the translations</source>
        <translation>Choose a file for importing the translations</translation>
    </message>
</context>
<context>
    <name>VrenkModulePhotoAlbum</name>
    <message>
        <source>Photo album properties</source>
        <translation>Photo album properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>You can create your album by cliking on Add button</source>
        <translation>You can create your album by clicking on the Add button</translation>
    </message>
</context>
<context>
    <name>InspectorPhotoAlbum_general</name>
    <message>
        <source>Add photo(s)</source>
        <translation>Add photo(s)</translation>
    </message>
    <message>
        <source>Remove photo(s)</source>
        <translation>Remove photo(s)</translation>
    </message>
    <message>
        <source>Move photo(s) up</source>
        <translation>Move photo(s) up</translation>
    </message>
    <message>
        <source>Move photo(s) down</source>
        <translation>Move photo(s) down</translation>
    </message>
    <message>
        <source>Photo properties</source>
        <translation>Photo properties</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Customize Palette</source>
        <translation>Customize Palette</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>Default colors</translation>
    </message>
    <message>
        <source>Site theme</source>
        <translation>Site theme</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_generalClass</name>
    <message>
        <source>inspect_photoalbum_generalClass</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Album wizard</source>
        <translation>Album wizard</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image format</translation>
    </message>
</context>
<context>
    <name>UITVAOptions</name>
    <message>
        <source>Edit TVA</source>
        <translation>Edit TVA</translation>
    </message>
    <message>
        <source>No Taxe</source>
        <translation>No Tax</translation>
    </message>
    <message>
        <source>Personnaized Taxe</source>
        <translation>Custom tax</translation>
    </message>
    <message>
        <source>Personnalized Taxe:</source>
        <translation>Custom tax:</translation>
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
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>WebSpaceManagementDialog</name>
    <message>
        <source>title Web Space Management</source>
        <translation>Web Space Management</translation>
    </message>
    <message>
        <source>Management of your site files and folders.</source>
        <translation>Management of your site files and folders.</translation>
    </message>
    <message>
        <source>Navigate throught your Web space to visualize your sites places and clean eventually not usefull files.&lt;b&gt; Attention :&lt;/b&gt; only delete the files you know the origin, else retain yourself!</source>
        <translation>Browse your web space to see where your sites are and to clean up files you no longer need.&lt;b&gt; Attention:&lt;/b&gt; only delete the files whose origin you know; otherwise leave them alone!</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>col:name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>col:size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Abort by user</translation>
    </message>
    <message>
        <source>group of %1 tessaline files</source>
        <translation>group of %1 Tessaline files</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 folders</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Need confirmation...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove these elements ?</source>
        <translation>Are you sure you want to remove these elements?</translation>
    </message>
    <message>
        <source>Attention: all the elements contains in the selected folders will be deleted.</source>
        <translation>Attention: everything inside the selected folders will be deleted.</translation>
    </message>
    <message>
        <source>Resource '%1' Removed !</source>
        <translation>Resource '%1' Removed!</translation>
    </message>
    <message>
        <source>Using account '%1' (%2 days left)
</source>
        <translation>Using account '%1' (%2 days left)
</translation>
    </message>
    <message>
        <source>Disk informations: %1 (used) / %2 (total)</source>
        <translation>Disk space: %1 (used) / %2 (total)</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Your account does not seem to include web hosting</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Choose a filename for your backup</source>
        <translation>Choose a filename for your backup</translation>
    </message>
    <message>
        <source>Zip Files (*.zip)</source>
        <translation>Zip Files (*.zip)</translation>
    </message>
    <message>
        <source>Do you want to continue the backup?</source>
        <translation>Do you want to continue the backup?</translation>
    </message>
    <message>
        <source>Save the connection settings.</source>
        <translation>Save the connection settings.</translation>
    </message>
    <message>
        <source>Select the backup to restore</source>
        <translation>Select the backup to restore</translation>
    </message>
    <message>
        <source>Can't delete tmp path</source>
        <translation>Can't delete the temporary folder</translation>
    </message>
    <message>
        <source>select a folder to get your site backup</source>
        <translation>Choose the folder of the site to import</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>The chosen folder does not hold a valid website.</translation>
    </message>
    <message>
        <source>The project will not be imported because it's invalid.</source>
        <translation>The project will not be imported because it's invalid.</translation>
    </message>
    <message>
        <source>The connection settings in the backup differ from the current ones. Do you want to use them?</source>
        <translation>The connection settings in the backup differ from the current ones. Do you want to use them?</translation>
    </message>
    <message>
        <source>The web site could not be imported.</source>
        <translation>The website could not be imported.</translation>
    </message>
    <message>
        <source>Can&apos;t write in the folder %1</source>
        <translation>Can&apos;t write in the folder %1</translation>
    </message>
</context>
<context>
    <name>UITessalineBackupManager</name>
    <message>
        <source>Details.</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Canceled by the user</translation>
    </message>
    <message>
        <source>The archive seem corrupt</source>
        <translation>The archive seems corrupt</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completed successfully.</translation>
    </message>
    <message>
        <source>Backup failed.</source>
        <translation>Backup failed.</translation>
    </message>
    <message>
        <source>Restore completed successfully.</source>
        <translation>Restore completed successfully.</translation>
    </message>
    <message>
        <source>Restore failed.</source>
        <translation>Restore failed.</translation>
    </message>
    <message>
        <source>The archive seem corrupted</source>
        <translation>The archive seems corrupt</translation>
    </message>
    <message>
        <source>You can backup your website directly save your folder %1</source>
        <translation>You can back up your website by saving your folder %1 directly</translation>
    </message>
    <message>
        <source>No valid project to use.</source>
        <translation>No valid project to use.</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>The chosen folder does not hold a valid website.</translation>
    </message>
    <message>
        <source>Please select a valid project.</source>
        <translation>Please select a valid project.</translation>
    </message>
    <message>
        <source>Removing old copy...</source>
        <translation>Removing the old copy...</translation>
    </message>
    <message>
        <source>Can't delete old copy: %1</source>
        <translation>Can&apos;t delete the old copy: %1</translation>
    </message>
    <message>
        <source>The restoration will abort.</source>
        <translation>The restoration will abort.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying new copy...</source>
        <translation>Copying the new copy...</translation>
    </message>
    <message>
        <source>Can't move new copy: %1</source>
        <translation>Can&apos;t move the new copy: %1</translation>
    </message>
    <message>
        <source>Loading Site...</source>
        <translation>Loading the site...</translation>
    </message>
    <message>
        <source>The backup could not be written to %1</source>
        <translation>The backup could not be written to %1</translation>
    </message>
</context>
<context>
    <name>UITraductor</name>
    <message>
        <source>Can't load source translation:
        %1</source>
        <translation>Can't load source translation:
        %1</translation>
    </message>
    <message>
        <source>Can't load target file:
        %1</source>
        <translation>Can't load target file:
        %1</translation>
    </message>
    <message>
        <source>An error occure while saving file :
        %1</source>
        <translation>An error occurred while saving file:
        %1</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_settings1Class</name>
    <message>
        <source>inspect_photoalbum_settings1Class</source>
        <translation>Photo album settings</translation>
    </message>
    <message>
        <source>Image navigator</source>
        <translation>Image navigator</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Thumbnail border</source>
        <translation>Thumbnail border</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Has shadow</translation>
    </message>
    <message>
        <source>Comment zone</source>
        <translation>Comment zone</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Main image zone</source>
        <translation>Main image zone</translation>
    </message>
    <message>
        <source>Size Border</source>
        <translation>Size Border</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Navigation bar</translation>
    </message>
    <message>
        <source>Button normal / over</source>
        <translation>Button normal / over</translation>
    </message>
    <message>
        <source>Gradient Background</source>
        <translation>Gradient Background</translation>
    </message>
    <message>
        <source>Shadow under buttons</source>
        <translation>Shadow under buttons</translation>
    </message>
    <message>
        <source>Enable slideshow</source>
        <translation>Enable slideshow</translation>
    </message>
    <message>
        <source>Delay between images</source>
        <translation>Delay between images</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Launch at startup</translation>
    </message>
    <message>
        <source>Random slideshow</source>
        <translation>Random slideshow</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>Thumbnails direction</source>
        <translation>Thumbnails direction</translation>
    </message>
    <message>
        <source>Thumbnail size in percent</source>
        <translation>Thumbnail size in percent</translation>
    </message>
    <message>
        <source>Navbar position</source>
        <translation>Navigation bar position</translation>
    </message>
    <message>
        <source>Thumbnail spacing</source>
        <translation>Thumbnail spacing</translation>
    </message>
    <message>
        <source>Thumbnails size</source>
        <translation>Thumbnails size</translation>
    </message>
    <message>
        <source>Full page mode</source>
        <translation>Full page mode</translation>
    </message>
    <message>
        <source>Display image number</source>
        <translation>Display image number</translation>
    </message>
    <message>
        <source>Display image filename</source>
        <translation>Display image filename</translation>
    </message>
    <message>
        <source>Display comment</source>
        <translation>Display comment</translation>
    </message>
    <message>
        <source>Display comment in tooltip if tooltip is not defined</source>
        <translation>Display comment in tool tip if tool tip is not defined</translation>
    </message>
    <message>
        <source>Display tooltip</source>
        <translation>Display tool tip</translation>
    </message>
    <message>
        <source>Display comment zone</source>
        <translation>Display comment zone</translation>
    </message>
    <message>
        <source>Enable comment closing</source>
        <translation>Enable comment closing</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Active text vectorization</translation>
    </message>
    <message>
        <source>Image compression</source>
        <translation>Image compression</translation>
    </message>
    <message>
        <source>Advanced layout</source>
        <translation>Advanced layout</translation>
    </message>
    <message>
        <source>Fullpage mode</source>
        <translation>Full page mode</translation>
    </message>
    <message>
        <source>Full page background</source>
        <translation>Full page background</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Color(s)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Has fullpage mode</source>
        <translation>Has full page mode</translation>
    </message>
    <message>
        <source>You can generate third party gallery plugins</source>
        <translation>You can generate third party gallery plugins</translation>
    </message>
    <message>
        <source>Plugin file</source>
        <translation>Plugin file</translation>
    </message>
    <message>
        <source>Plugin display</source>
        <translation>Plugin display</translation>
    </message>
    <message>
        <source>Display plugin when album is maximized</source>
        <translation>Display plugin when album is maximized</translation>
    </message>
    <message>
        <source>Edit object variables</source>
        <translation>Edit object variables</translation>
    </message>
    <message>
        <source>Edit Xml variables</source>
        <translation>Edit XML variables</translation>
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
        <translation>Colors / Design</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Slideshow</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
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
        <translation>Top</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Default compression (recommended)</source>
        <translation>Default compression (recommended)</translation>
    </message>
    <message>
        <source>Better quality</source>
        <translation>Better quality</translation>
    </message>
    <message>
        <source>Lowest quality</source>
        <translation>Lowest quality</translation>
    </message>
    <message>
        <source>Mosaic image</source>
        <translation>Mosaic image</translation>
    </message>
    <message>
        <source>Stretch image</source>
        <translation>Stretch image</translation>
    </message>
    <message>
        <source>No plugin</source>
        <translation>No plugin</translation>
    </message>
    <message>
        <source>You can put PRO version of this plugin below</source>
        <translation>You can put PRO version of this plugin below</translation>
    </message>
    <message>
        <source>Buy PRO version</source>
        <translation>Buy PRO version</translation>
    </message>
    <message>
        <source>Optional xml variables</source>
        <translation>Optional XML variables</translation>
    </message>
    <message>
        <source>Optional object variables</source>
        <translation>Optional object variables</translation>
    </message>
</context>
<context>
    <name>VrenkModuleMarketPlace</name>
    <message>
        <source>Shop properties</source>
        <translation>Shop properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>New product %1</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>You can add articles by cliking on Add button</source>
        <translation>Add products with the Add products button</translation>
    </message>
    <message>
        <source>You have to click on '%1' to ebusiness works well</source>
        <translation>Click &apos;%1&apos; to set up the shop&apos;s payments</translation>
    </message>
</context>
<context>
    <name>inspect_marketplace_generalClass</name>
    <message>
        <source>Market Settings</source>
        <translation>Shop options</translation>
    </message>
    <message>
        <source>inspect_marketplace_generalClass</source>
        <translation>Shop products</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prices</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_general</name>
    <message>
        <source>Add item(s)</source>
        <translation>Add products</translation>
    </message>
    <message>
        <source>Remove item(s)</source>
        <translation>Remove the selected products</translation>
    </message>
    <message>
        <source>Move item(s) up</source>
        <translation>Move the selected products up</translation>
    </message>
    <message>
        <source>Move item(s) down</source>
        <translation>Move the selected products down</translation>
    </message>
    <message>
        <source>Item properties</source>
        <translation>Product properties</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>New product %1</translation>
    </message>
</context>
<context>
    <name>MarketListViewItem</name>
    <message>
        <source>Untitled Item</source>
        <translation>Untitled Item</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_design</name>
    <message>
        <source>Global Layout zone</source>
        <translation>Global Layout zone</translation>
    </message>
    <message>
        <source>Description Layout zone</source>
        <translation>Description Layout zone</translation>
    </message>
    <message>
        <source>Price Layout zone</source>
        <translation>Price Layout zone</translation>
    </message>
    <message>
        <source>Image Layout zone</source>
        <translation>Image Layout zone</translation>
    </message>
</context>
<context>
    <name>inspect_marketplace_designClass</name>
    <message>
        <source>inspect_marketplace_designClass</source>
        <translation>Shop design</translation>
    </message>
    <message>
        <source>Product layout management:</source>
        <translation>Product layout management:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Design and Colors</source>
        <translation>Design and Colors</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Global outer margin</source>
        <translation>Global outer margin</translation>
    </message>
    <message>
        <source>Global inner margin</source>
        <translation>Global inner margin</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Description text</translation>
    </message>
    <message>
        <source>Outer margin</source>
        <translation>Outer margin</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Inner margin</translation>
    </message>
    <message>
        <source>Price text</source>
        <translation>Price text</translation>
    </message>
    <message>
        <source>Image has shadow</source>
        <translation>Image has shadow</translation>
    </message>
    <message>
        <source>Crop thumbnail</source>
        <translation>Crop thumbnail</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>General display options</source>
        <translation>General display options</translation>
    </message>
    <message>
        <source>Display card link</source>
        <translation>Display the cart link</translation>
    </message>
    <message>
        <source>Card link</source>
        <translation>Cart link</translation>
    </message>
    <message>
        <source>Active text vectorization</source>
        <translation>Active text vectorization</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlgClass</name>
    <message>
        <source>Edit product</source>
        <translation>Edit product</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Item unavailable</source>
        <translation>Product unavailable</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Edit details article link</source>
        <translation>Edit the product&apos;s details link</translation>
    </message>
    <message>
        <source>Product code</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Custom Price:</source>
        <translation>Custom Price:</translation>
    </message>
    <message>
        <source>You can define option list for yours articles like color/size choice</source>
        <translation>You can give your products lists of options, such as a choice of color or size</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Previous article</source>
        <translation>Previous product</translation>
    </message>
    <message>
        <source>Next article</source>
        <translation>Next product</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlg</name>
    <message>
        <source>Add a new option</source>
        <translation>Add a new option</translation>
    </message>
    <message>
        <source>Remove the selected option</source>
        <translation>Remove the selected option</translation>
    </message>
    <message>
        <source>Edit the selected option</source>
        <translation>Edit the selected option</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>New option value %1</source>
        <translation>New option value %1</translation>
    </message>
    <message>
        <source>Save datas...</source>
        <translation>Save data...</translation>
    </message>
    <message>
        <source>Datas have changed, do you want to save them ?</source>
        <translation>The data has changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>If you click &apos;No&apos; the changes will be lost.</source>
        <translation>If you click &apos;No&apos; the changes will be lost.</translation>
    </message>
</context>
<context>
    <name>SettingsSaving</name>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>The settings could not be saved in %1.</translation>
    </message>
    <message>
        <source>The changes last only until the program ends.</source>
        <translation>The changes last only until the program ends.</translation>
    </message>
</context>
<context>
    <name>WysiwygScene</name>
    <message>
        <source>Set to Back Zindex</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Set to Front Zindex</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>backward Zindex</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <source>forward Zindex</source>
        <translation>Bring forward</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>TargetCheck</name>
    <message>
        <source>The site&apos;s publication record on the server is larger than %1 MB: it is not believed.</source>
        <translation>The site&apos;s publication record on the server is larger than %1 MB: it is not believed.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server is another site&apos;s, or damaged: it is not believed.</source>
        <translation>The site&apos;s publication record on the server is another site&apos;s, or damaged: it is not believed.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server is in the older, unsealed form, although this computer sealed it: it is not believed.</source>
        <translation>The site&apos;s publication record on the server is in the older, unsealed form, although this computer sealed it: it is not believed.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server is damaged: it is not believed.</source>
        <translation>The site&apos;s publication record on the server is damaged: it is not believed.</translation>
    </message>
    <message>
        <source>The site&apos;s publication record on the server names a file outside the site (%1): it is not believed.</source>
        <translation>The site&apos;s publication record on the server names a file outside the site (%1): it is not believed.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Can&apos;t write %1: %2</translation>
    </message>
</context>
<context>
    <name>WebSpaceCertificateTrust</name>
    <message>
        <source>The server&apos;s certificate changed</source>
        <translation>The server&apos;s certificate changed</translation>
    </message>
    <message>
        <source>The server&apos;s certificate changed: %1 now presents the certificate
%2
where it was known by the certificate
%3.

Your host may have renewed it, or someone may be answering in its place to take your password. The password has not been sent.

Trust the new certificate and go on?</source>
        <translation>The server&apos;s certificate changed: %1 now presents the certificate
%2
where it was known by the certificate
%3.

Your host may have renewed it, or someone may be answering in its place to take your password. The password has not been sent.

Trust the new certificate and go on?</translation>
    </message>
</context>
</TS>
