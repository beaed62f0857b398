// Written by tools/table_generator/noun_tables.py from the Polish hunspell
// dictionary; do not edit.
#include "normaliser/noun_tables.h"

namespace orvena {
namespace {

const char men_text[] =
    "abada\305\204czyk\303\263w\0abaka\305\204czyk\303\263w\0abat\303\263w\0abderyt\303\263w\0abelit\303\263w\0abid\305\274a\305\204czyk\303\263w\0abiturient\303\263w\0ablegat\303\263w\0"
    "abnegat\303\263w\0abolicjonist\303\263w\0abonent\303\263w\0aborcjonist\303\263w\0aborter\303\263w\0aborygen\303\263w\0abp\303\263w\0abrewiator\303\263w\0"
    "absenteist\303\263w\0absolutyst\303\263w\0absolwent\303\263w\0abstrakcjonist\303\263w\0abstynent\303\263w\0absurdalist\303\263w\0absurdyst\303\263w\0absztyfikant\303\263w\0"
    "abud\305\274a\305\204czyk\303\263w\0abud\305\274yjczyk\303\263w\0abulik\303\263w\0abuzabijczyk\303\263w\0abwilczyk\303\263w\0acan\303\263w\0acheiropit\303\263w\0acheiropoiet\303\263w\0"
    "achiropit\303\263w\0achromatop\303\263w\0acpan\303\263w\0aczari\303\263w\0adamit\303\263w\0adaptator\303\263w\0adaptor\303\263w\0addend\303\263w\0"
    "adept\303\263w\0ade\305\204czyk\303\263w\0adherent\303\263w\0adiafor\0adiafor\303\263w\0adiunkt\303\263w\0adiustator\303\263w\0adiutancik\303\263w\0"
    "adiutant\303\263w\0administrator\303\263w\0administratywist\303\263w\0admin\303\263w\0admirator\303\263w\0admira\305\202\303\263w\0adolescent\303\263w\0adonis\303\263w\0"
    "adorant\303\263w\0adorator\303\263w\0adresant\303\263w\0adresat\303\263w\0adulator\303\263w\0adwentyst\303\263w\0adwersarzy\0adwokacin\303\263w\0"
    "adwokat\303\263w\0adynat\303\263w\0aelowc\303\263w\0aerodynamik\303\263w\0aerolog\303\263w\0aeronaut\303\263w\0afatyk\303\263w\0afektoterapeut\303\263w\0"
    "aferzyst\303\263w\0afga\305\204c\303\263w\0afirmant\303\263w\0afirmatyst\303\263w\0aforyst\303\263w\0afrakt\303\263w\0afrykaner\303\263w\0afrykanist\303\263w\0"
    "afrykanolog\303\263w\0afryka\305\204c\303\263w\0ag\0agadirczyk\303\263w\0aga\305\204czyk\303\263w\0agelast\303\263w\0agent\303\263w\0agitator\303\263w\0"
    "agnat\303\263w\0agnostyk\303\263w\0agonist\303\263w\0agraf\0agrafik\303\263w\0agraf\303\263w\0agraryst\303\263w\0agregat\303\263w\0"
    "agresor\303\263w\0agrobiolog\303\263w\0agrochemikali\303\263w\0agrochemik\303\263w\0agroekolog\303\263w\0agroekonometryk\303\263w\0agrofizyk\303\263w\0agrogeolog\303\263w\0"
    "agroklimatolog\303\263w\0agrolotnik\303\263w\0agromeliorant\303\263w\0agrometeorolog\303\263w\0agronom\303\263w\0agrotechnik\303\263w\0agroturyst\303\263w\0agryjczyk\303\263w\0"
    "ag\303\263w\0aidsowc\303\263w\0aikidok\303\263w\0ajatollah\303\263w\0ajent\303\263w\0akademik\303\263w\0akariot\303\263w\0akatolik\303\263w\0"
    "akcentolog\303\263w\0akceptant\303\263w\0akcesor\303\263w\0akcjonalist\303\263w\0akcjonist\303\263w\0akcydensist\303\263w\0akcydentali\303\263w\0akcy\305\272nik\303\263w\0"
    "akmeist\303\263w\0akolit\303\263w\0akompaniator\303\263w\0akond\303\263w\0akordeonist\303\263w\0akordowc\303\263w\0akordzist\303\263w\0akowc\303\263w\0"
    "akrobat\303\263w\0akryjczyk\303\263w\0aksjolog\303\263w\0aksopodi\303\263w\0aktorzyk\303\263w\0aktorzyn\303\263w\0aktor\303\263w\0aktualist\303\263w\0"
    "aktuali\303\263w\0aktynolog\303\263w\0aktywist\303\263w\0aktywizator\303\263w\0aktyw\303\263w\0akupresurzyst\303\263w\0akupunkturzyst\303\263w\0akustyk\303\263w\0"
    "akuszer\303\263w\0akuzator\303\263w\0akwaforcist\303\263w\0akwanaut\303\263w\0akwarelist\303\263w\0akwariarzy\0akwaryst\303\263w\0akwizgra\305\204czyk\303\263w\0"
    "akwizytor\303\263w\0akyn\303\263w\0alalik\303\263w\0alarmator\303\263w\0alarmist\303\263w\0alastor\303\263w\0alawit\303\263w\0albertyn\303\263w\0"
    "albigens\303\263w\0albinos\303\263w\0alchemik\303\263w\0alchemist\303\263w\0alcist\303\263w\0alderman\303\263w\0aleatoryst\303\263w\0alegoryk\303\263w\0"
    "alegoryst\303\263w\0aleksandryjczyk\303\263w\0alektyk\303\263w\0alergik\303\263w\0alergolog\303\263w\0alfons\303\263w\0algebraik\303\263w\0algierczyk\303\263w\0"
    "algolog\303\263w\0aliant\303\263w\0alibist\303\263w\0alienat\303\263w\0alienist\303\263w\0alimenciarzy\0alimentator\303\263w\0alimentobiorc\303\263w\0"
    "alim\303\263w\0alkad\303\263w\0alkali\303\263w\0alkierzy\0alkierz\303\263w\0alkoholik\303\263w\0alkoholog\303\263w\0alkoholomierzy\0"
    "alkoholomierz\303\263w\0allochton\303\263w\0alochton\303\263w\0alofijczyk\303\263w\0alopat\303\263w\0alowc\303\263w\0alpejczyk\303\263w\0alpinist\303\263w\0"
    "altaryst\303\263w\0altarzyst\303\263w\0alterglobalist\303\263w\0altowiolinist\303\263w\0altowiolist\303\263w\0altruist\303\263w\0altsaksofonist\303\263w\0altyst\303\263w\0"
    "alumn\303\263w\0alwar\303\263w\0amant\303\263w\0amator\303\263w\0ambasador\303\263w\0ambicjoner\303\263w\0ambiwertyk\303\263w\0amerykanist\303\263w\0"
    "ameryka\305\204c\303\263w\0amfetaminist\303\263w\0amfitrion\303\263w\0amisz\303\263w\0amma\305\204czyk\303\263w\0amnezjak\303\263w\0amoralist\303\263w\0amorfik\303\263w\0"
    "amperomierzy\0amperomierz\303\263w\0amperowoltomierzy\0amsterdamczyk\303\263w\0anabaptyst\303\263w\0anachoret\303\263w\0analekt\303\263w\0analfabet\303\263w\0"
    "analityk\303\263w\0analizator\303\263w\0analog\303\263w\0anarchist\303\263w\0anarchosyndykalist\303\263w\0anatomopatolog\303\263w\0anatom\303\263w\0andabat\303\263w\0"
    "andersowc\303\263w\0andorczyk\303\263w\0andragog\303\263w\0androfag\303\263w\0androgyn\303\263w\0androlog\303\263w\0andrusiak\303\263w\0andynist\303\263w\0"
    "anegdociarzy\0aneksjonist\303\263w\0anemik\303\263w\0anestetyk\303\263w\0anestetyst\303\263w\0anestezjolog\303\263w\0angelist\303\263w\0angelolog\303\263w\0"
    "angiochirurg\303\263w\0angiolog\303\263w\0anglist\303\263w\0anglofob\303\263w\0anglofon\303\263w\0anglokatolik\303\263w\0angloman\303\263w\0angor\0"
    "angor\303\263w\0angrosist\303\263w\0animalist\303\263w\0animalkulist\303\263w\0animator\303\263w\0animist\303\263w\0anio\305\202\303\263w\0aniwersarzy\0"
    "aniwersarz\303\263w\0ankarczyk\303\263w\0ankieter\303\263w\0anko\305\204czyk\303\263w\0annalist\303\263w\0anonimowc\303\263w\0anonim\303\263w\0anorektyk\303\263w\0"
    "antagonist\303\263w\0antananarywczyk\303\263w\0antecesor\303\263w\0antenat\303\263w\0anterior\303\263w\0antologist\303\263w\0antonow\303\263w\0antreprener\303\263w\0"
    "antropofag\303\263w\0antropogeograf\303\263w\0antropolog\303\263w\0antropomorfist\303\263w\0antropotechnik\303\263w\0antropozof\303\263w\0antwerpijczyk\303\263w\0antyaborcjonist\303\263w\0"
    "antyalkoholik\303\263w\0antyalkoholowc\303\263w\0antybohater\303\263w\0antybuffonist\303\263w\0antycesarzy\0antycesarz\303\263w\0antydemokrat\303\263w\0antyfan\303\263w\0"
    "antyfaszyst\303\263w\0antyfederalist\303\263w\0antyfeminist\303\263w\0antyfonarzy\0antyglobalist\303\263w\0antyhitlerowc\303\263w\0antyimperialist\303\263w\0antyintelektualist\303\263w\0"
    "antykandydat\303\263w\0antykatolik\303\263w\0antykleryka\305\202\303\263w\0antykolonialist\303\263w\0antykomunist\303\263w\0antykonformist\303\263w\0antykwarzy\0antylibera\305\202\303\263w\0"
    "antylustrator\303\263w\0antymarksist\303\263w\0antymilitaryst\303\263w\0antymonarchist\303\263w\0antynazist\303\263w\0antypedagog\303\263w\0antyperzy\0antyperz\303\263w\0"
    "antypod\303\263w\0antypoet\303\263w\0antyrasist\303\263w\0antyreformator\303\263w\0antyrojalist\303\263w\0antyromantyk\303\263w\0antysemit\303\263w\0antyszambrownik\303\263w\0"
    "antyterroryst\303\263w\0antytradycjonalist\303\263w\0antytrynitarzy\0antytrynitarz\303\263w\0antyurbanist\303\263w\0antyzwi\304\205zkowc\303\263w\0aoid\303\263w\0aojd\303\263w\0"
    "aowc\303\263w\0aparatczyk\303\263w\0apatryd\303\263w\0apatyk\303\263w\0apelant\303\263w\0apercepcjonist\303\263w\0apijczyk\303\263w\0apiterapeut\303\263w\0"
    "apitoksynoterapeut\303\263w\0aplikant\303\263w\0apolit\303\263w\0apologetyk\303\263w\0apologet\303\263w\0apoplektyk\303\263w\0aporetyk\303\263w\0apostat\303\263w\0"
    "aposterioryst\303\263w\0aposto\305\202\303\263w\0aprioryst\303\263w\0aprowizator\303\263w\0aptekarczyk\303\263w\0aptekarzy\0aptekarzyn\0aptekarzyn\303\263w\0"
    "arabist\303\263w\0arachnolog\303\263w\0aran\305\274er\303\263w\0arat\303\263w\0arbek\303\263w\0arbitra\305\274yst\303\263w\0arbuziarzy\0archaist\303\263w\0"
    "archaizator\303\263w\0archangielczyk\303\263w\0archanio\305\202\303\263w\0archeograf\303\263w\0archeolog\303\263w\0archidiakon\303\263w\0archijerej\303\263w\0archimandryt\303\263w\0"
    "archiprezbiter\303\263w\0archirej\303\263w\0architekt\303\263w\0archiwali\303\263w\0archiwist\303\263w\0archont\303\263w\0arcybiskup\303\263w\0arcybp\303\263w\0"
    "arcydiakon\303\263w\0arcyegocentryk\303\263w\0arcykap\305\202an\303\263w\0arcykomtur\303\263w\0arcyk\305\202amc\303\263w\0arcymistrz\303\263w\0arcypasterzy\0arcyszelm\0"
    "arcyszelm\303\263w\0arcy\305\202garzy\0arcy\305\202garz\303\263w\0arcy\305\202otr\303\263w\0arealist\303\263w\0arendarzy\0arendarz\303\263w\0areolog\303\263w\0"
    "areopagit\303\263w\0aresztant\303\263w\0argolid\303\263w\0argonaut\303\263w\0argus\303\263w\0arhant\303\263w\0arhat\303\263w\0arkadownik\303\263w\0"
    "arkan\303\263w\0arkebuzer\303\263w\0arlekin\303\263w\0armator\303\263w\0arogant\303\263w\0aromaterapeut\303\263w\0aromatoterapeut\303\263w\0artbuyer\303\263w\0"
    "artretyk\303\263w\0artych\0artych\303\263w\0artylerzyst\303\263w\0artyst\303\263w\0arystokrat\303\263w\0arystotelik\303\263w\0arytmetyk\303\263w\0"
    "arywist\303\263w\0asan\303\263w\0asasyn\303\263w\0asau\305\202\303\263w\0asawu\305\202\303\263w\0ascendent\303\263w\0ascet\303\263w\0asekurant\303\263w\0"
    "asekurator\303\263w\0asenizator\303\263w\0asert\303\263w\0asesor\303\263w\0asfalciarzy\0askarys\303\263w\0askar\303\263w\0askenazyjczyk\303\263w\0"
    "asker\303\263w\0asmarczyk\303\263w\0asocjacjonist\303\263w\0aspan\303\263w\0aspirant\303\263w\0asta\305\204czyk\303\263w\0astenik\303\263w\0astenotymik\303\263w\0"
    "astmatyk\303\263w\0astracha\305\204czyk\303\263w\0astrapoteri\303\263w\0astrobiolog\303\263w\0astrofizyk\303\263w\0astrolog\303\263w\0astronaut\303\263w\0astronom\303\263w\0"
    "astygmatyk\303\263w\0asua\305\204czyk\303\263w\0asuncio\305\204czyk\303\263w\0asur\303\263w\0asymilant\303\263w\0asymilator\303\263w\0asyriolog\303\263w\0asystent\303\263w\0"
    "aszchabadczyk\303\263w\0aszkenazyjczyk\303\263w\0aszyk\303\263w\0ataman\303\263w\0ateist\303\263w\0atellan\303\263w\0ate\305\204czyk\303\263w\0atlas\303\263w\0"
    "atletyk\303\263w\0atlet\303\263w\0atomist\303\263w\0atomowc\303\263w\0atonalist\303\263w\0atopik\303\263w\0audiolog\303\263w\0audiotelediot\303\263w\0"
    "audytor\303\263w\0augsburczyk\303\263w\0augur\303\263w\0aukcjonator\303\263w\0aukcjoner\303\263w\0aulet\303\263w\0aurig\303\263w\0auskultant\303\263w\0"
    "austernik\303\263w\0austrofob\303\263w\0autarch\303\263w\0autentyst\303\263w\0autobiografist\303\263w\0autobiograf\303\263w\0autobusiarzy\0autochton\303\263w\0"
    "autodydakt\303\263w\0autokomentarzy\0autokrator\303\263w\0autokrat\303\263w\0autokrosowc\303\263w\0automaniak\303\263w\0automatyk\303\263w\0automechanik\303\263w\0"
    "automobilist\303\263w\0autonomist\303\263w\0autopaj\304\231czarzy\0autoreklamiarzy\0autor\303\263w\0autoterapeut\303\263w\0autsajder\303\263w\0autyk\303\263w\0"
    "autystyk\303\263w\0autyst\303\263w\0awadhut\303\263w\0awalist\303\263w\0awangardyst\303\263w\0awangardzist\303\263w\0awanturnik\303\263w\0awerroist\303\263w\0"
    "awiator\303\263w\0awinio\305\204czyk\303\263w\0awuesiak\303\263w\0awuesowc\303\263w\0azetesowc\303\263w\0azylant\303\263w\0azylowc\303\263w\0a\304\207arj\303\263w\0"
    "a\304\207pan\303\263w\0a\305\202maatczyk\303\263w\0a\305\202matczyk\303\263w\0bab\0babiarzy\0babilo\305\204czyk\303\263w\0babuwist\303\263w\0bab\303\263w\0"
    "bachanali\303\263w\0bachant\303\263w\0baciarzy\0baciarz\303\263w\0backwoodsman\303\263w\0bac\303\263w\0badmintonist\303\263w\0badylarzy\0"
    "bagdadczyk\303\263w\0bagrzyst\303\263w\0bajarzy\0bajarz\303\263w\0bajczarzy\0bajczarz\303\263w\0bajerant\303\263w\0bajkopisarzy\0"
    "bajkopisarz\303\263w\0bajkopis\303\263w\0bajo\305\204czyk\303\263w\0bajronist\303\263w\0bajzeltat\303\263w\0bakalaureat\303\263w\0baka\305\202arzy\0baka\305\202arz\303\263w\0"
    "bakchanali\303\263w\0bakijczyk\303\263w\0bakonist\303\263w\0bakteriolog\303\263w\0balansist\303\263w\0balbierzy\0balbierz\303\263w\0baletmistrz\303\263w\0"
    "baletnik\303\263w\0baletoman\303\263w\0balistyk\303\263w\0balladyst\303\263w\0balladzist\303\263w\0balneolog\303\263w\0balneotechnik\303\263w\0baloniarzy\0"
    "balsamist\303\263w\0baltimorczyk\303\263w\0baltolog\303\263w\0balwierzy\0balwierz\303\263w\0balzakian\303\263w\0balzakist\303\263w\0bamakijczyk\303\263w\0"
    "bananowc\303\263w\0banda\305\274yst\303\263w\0banderowc\303\263w\0banderylier\303\263w\0bandleader\303\263w\0bandos\303\263w\0bandurzyst\303\263w\0bandyt\303\263w\0"
    "band\305\274ulczyk\303\263w\0bangalurczyk\303\263w\0bangijczyk\303\263w\0bangkokijczyk\303\263w\0banit\303\263w\0banjan\303\263w\0bankier\303\263w\0bankowc\303\263w\0"
    "bankrut\303\263w\0bankster\303\263w\0bantamczyk\303\263w\0ban\303\263w\0baor\303\263w\0baptyst\303\263w\0barbarzy\305\204c\303\263w\0barbierzy\0"
    "barbierz\303\263w\0barbizo\305\204czyk\303\263w\0barcelo\305\204czyk\303\263w\0bard\303\263w\0bariatr\303\263w\0barist\303\263w\0barman\303\263w\0barnabit\303\263w\0"
    "baronet\303\263w\0baron\303\263w\0bartnik\303\263w\0barwiarzy\0barwiarz\303\263w\0barytonist\303\263w\0baryton\303\263w\0bary\305\202karzy\0"
    "baseballist\303\263w\0basetlist\303\263w\0basileus\303\263w\0basist\303\263w\0baskak\303\263w\0basryjczyk\303\263w\0bastard\303\263w\0basz\303\263w\0"
    "batalist\303\263w\0batiuszk\303\263w\0batorak\303\263w\0bauer\303\263w\0bawe\305\202niarzy\0bazgra\305\202\0bazgra\305\202\303\263w\0bazylejczyk\303\263w\0"
    "bazyleus\303\263w\0ba\305\202aganiarzy\0ba\305\202aganiarz\303\263w\0ba\305\202agu\305\202\0ba\305\202agu\305\202\303\263w\0ba\305\202amutnik\303\263w\0ba\305\202kanist\303\263w\0ba\305\202tolog\303\263w\0"
    "ba\305\202tyst\303\263w\0ba\305\202wochwalc\303\263w\0ba\305\233niopis\303\263w\0ba\305\233nioznawc\303\263w\0ba\305\274antnik\303\263w\0bean\303\263w\0beatboxer\303\263w\0beatles\303\263w\0"
    "beatnik\303\263w\0bebewuerowc\303\263w\0bechowc\303\263w\0bednarzy\0bednarz\303\263w\0beduin\303\263w\0begard\303\263w\0beglerbeg\303\263w\0"
    "beglerbej\303\263w\0beg\303\263w\0behapowc\303\263w\0behawioryst\303\263w\0bejlerbej\303\263w\0bejrutczyk\303\263w\0bejsbolist\303\263w\0bej\303\263w\0"
    "beks\0beks\303\263w\0bek\303\263w\0beletryst\303\263w\0beletryzator\303\263w\0belgradczyk\303\263w\0beliniak\303\263w\0belize\305\204czyk\303\263w\0"
    "belmopa\305\204czyk\303\263w\0belwederczyk\303\263w\0benedyktyn\303\263w\0benefaktor\303\263w\0beneficjant\303\263w\0beneficjent\303\263w\0benefisant\303\263w\0beniamin\303\263w\0"
    "benonit\303\263w\0benzynomierzy\0berajter\303\263w\0bereziak\303\263w\0bergsonist\303\263w\0berli\305\204czyk\303\263w\0bernardyn\303\263w\0berne\305\204czyk\303\263w\0"
    "bersalier\303\263w\0berserk\303\263w\0beskidnik\303\263w\0besserwisser\303\263w\0betlejemczyk\303\263w\0betoniarzy\0bezbo\305\274nik\303\263w\0bezczelnik\303\263w\0"
    "bezdogmatowc\303\263w\0bezecnik\303\263w\0bezglutenowc\303\263w\0bezideowc\303\263w\0bezkompromisowc\303\263w\0bezmieszkaniowc\303\263w\0bezm\303\263zgowc\303\263w\0bezm\303\263zg\303\263w\0"
    "bezpa\305\204stwowc\303\263w\0bezpieczniak\303\263w\0bezpopowc\303\263w\0bezp\305\202aszczowc\303\263w\0bezp\305\202ciowc\303\263w\0beztelefonowc\303\263w\0bezuczuciowc\303\263w\0bezwstydnik\303\263w\0"
    "bezwyznaniowc\303\263w\0bez\305\202adnik\303\263w\0bhakt\303\263w\0biathlonist\303\263w\0biatlonist\303\263w\0bia\305\202aczkowc\303\263w\0bia\305\202ogwardzist\303\263w\0bia\305\202osk\303\263rnik\303\263w\0"
    "bib\0bibliograf\303\263w\0bibliolog\303\263w\0biblioman\303\263w\0bibliopol\303\263w\0bibliotaf\303\263w\0bibliotekarzy\0bibliotekoznawc\303\263w\0"
    "biblioterapeut\303\263w\0biblioznawc\303\263w\0biblist\303\263w\0bibularzy\0bibularz\303\263w\0bib\303\263w\0biczownik\303\263w\0bidak\0"
    "bidak\303\263w\0bidul\0bidul\303\263w\0biedaczyn\0biedaczyn\303\263w\0biedak\0biedak\303\263w\0biedaszybiarzy\0"
    "biedniak\303\263w\0biedot\0biedot\303\263w\0biedul\0biedulk\303\263w\0biedul\303\263w\0bielan\303\263w\0bieli\305\272niarzy\0"
    "biesiadnik\303\263w\0bieszczadnik\303\263w\0bie\305\202oruczk\303\263w\0bigamist\303\263w\0bigbitowc\303\263w\0bigorektyk\303\263w\0bigot\303\263w\0biharczyk\303\263w\0"
    "bikers\303\263w\0biker\303\263w\0bikiniarzy\0bikiniarz\303\263w\0bilansist\303\263w\0bilardzist\303\263w\0bileter\303\263w\0bilingwist\303\263w\0"
    "bimbrarzy\0bimbrownik\303\263w\0bioakustyk\303\263w\0bioastronaut\303\263w\0biocenolog\303\263w\0biocenotyk\303\263w\0biochemik\303\263w\0biocybernetyk\303\263w\0"
    "bioekolog\303\263w\0bioelektronik\303\263w\0bioelektryk\303\263w\0bioenergetyk\303\263w\0bioenergoterapeut\303\263w\0bioetyk\303\263w\0biofizyk\303\263w\0biogeochemik\303\263w\0"
    "biogeograf\303\263w\0biografist\303\263w\0biograf\303\263w\0bioin\305\274ynier\303\263w\0bioklimatolog\303\263w\0biolog\303\263w\0biomasa\305\274yst\303\263w\0biomedyk\303\263w\0"
    "biometeorolog\303\263w\0biometryk\303\263w\0bionik\303\263w\0biorc\303\263w\0biorolnik\303\263w\0biorytmolog\303\263w\0biosatelit\303\263w\0biotechnolog\303\263w\0"
    "bioterapeut\303\263w\0bioterroryst\303\263w\0birbant\303\263w\0birminghamczyk\303\263w\0birofilist\303\263w\0biseksualist\303\263w\0biseks\303\263w\0biskup\303\263w\0"
    "bissauczyk\303\263w\0bisurman\303\263w\0biszkeka\305\204czyk\303\263w\0bitels\303\263w\0bitles\303\263w\0bitnik\303\263w\0bitowc\303\263w\0biuralist\303\263w\0"
    "biurokrat\303\263w\0bizantyjczyk\303\263w\0bizantynist\303\263w\0bizantynolog\303\263w\0bizanty\305\204czyk\303\263w\0biznesmen\303\263w\0biznespartner\303\263w\0bi\305\202gorajczyk\303\263w\0"
    "blacharzy\0blacharz\303\263w\0blackmetalowc\303\263w\0blagier\303\263w\0blankist\303\263w\0blefiarzy\0bliskodystansowc\303\263w\0bli\305\272niak\303\263w\0"
    "blockers\303\263w\0bloger\303\263w\0blogger\303\263w\0blokers\303\263w\0bloker\303\263w\0blokier\303\263w\0blokowc\303\263w\0blondyn\303\263w\0"
    "bluesman\303\263w\0bluffiarzy\0blu\305\272nierc\303\263w\0bobsleist\303\263w\0bodhisattw\303\263w\0bodyguard\303\263w\0bogdan\303\263w\0bogdychan\303\263w\0"
    "bogomi\305\202\303\263w\0bogomolc\303\263w\0bogo\305\274erc\303\263w\0bohater\303\263w\0bohemist\303\263w\0bojarzyn\303\263w\0bojar\303\263w\0bojerowc\303\263w\0"
    "bojowc\303\263w\0bojownik\303\263w\0boj\303\263wkarzy\0boj\303\263wkarz\303\263w\0bokser\303\263w\0bollandyst\303\263w\0bolo\305\204czyk\303\263w\0bolszewik\303\263w\0"
    "bolto\305\204czyk\303\263w\0bombajczyk\303\263w\0bombardier\303\263w\0bomber\303\263w\0bombiarzy\0bombiarz\303\263w\0bonapartyd\303\263w\0bonapartyst\303\263w\0"
    "bonzaist\303\263w\0bonz\303\263w\0bookcrosser\303\263w\0booker\303\263w\0bookmacher\303\263w\0bookmaker\303\263w\0bootleger\303\263w\0bootlegger\303\263w\0"
    "borowc\303\263w\0borut\0borut\303\263w\0bosmanmat\303\263w\0bosman\303\263w\0bosmat\303\263w\0boss\303\263w\0bosto\305\204czyk\303\263w\0"
    "botanik\303\263w\0boxer\303\263w\0boyfriend\303\263w\0bo\305\204czyk\303\263w\0bp\303\263w\0brafitter\303\263w\0brahman\303\263w\0brakarzy\0"
    "brakarz\303\263w\0brakor\303\263bc\303\263w\0braman\303\263w\0bramin\303\263w\0bramkarzy\0bramkarz\303\263w\0brandenburczyk\303\263w\0brankardier\303\263w\0"
    "bran\305\274owc\303\263w\0bran\305\274yst\303\263w\0brasilijczyk\303\263w\0brata\305\204c\303\263w\0bratob\303\263jc\303\263w\0brazzawilczyk\303\263w\0bra\305\204c\303\263w\0breakdancer\303\263w\0"
    "breme\305\204czyk\303\263w\0breweriant\303\263w\0brewiarzy\0brewiarz\303\263w\0brid\305\274ist\303\263w\0brid\305\274owc\303\263w\0brid\305\274yst\303\263w\0briolog\303\263w\0"
    "brne\305\204czyk\303\263w\0broker\303\263w\0bromatolog\303\263w\0browarnik\303\263w\0brukarzy\0brukarz\303\263w\0brukselczyk\303\263w\0brumali\303\263w\0"
    "brunecik\303\263w\0brunet\303\263w\0bryd\305\274owc\303\263w\0bryd\305\274yst\303\263w\0bryftrygier\303\263w\0brygadier\303\263w\0brygadzist\303\263w\0brygant\303\263w\0"
    "brzuchom\303\263wc\303\263w\0br\304\205zownik\303\263w\0buchalter\303\263w\0budapeszta\305\204czyk\303\263w\0budapeszte\305\204czyk\303\263w\0buddyst\303\263w\0budd\303\263w\0budnik\303\263w\0"
    "budowla\305\204c\303\263w\0budrys\303\263w\0bud\305\274etowc\303\263w\0bufeciarzy\0bufeciarz\303\263w\0buffonist\303\263w\0bufon\303\263w\0bukanier\303\263w\0"
    "bukareszta\305\204czyk\303\263w\0bukareszte\305\204czyk\303\263w\0bukieciarzy\0bukieciarz\303\263w\0bukinist\303\263w\0bukmacher\303\263w\0bulderowc\303\263w\0buldo\305\274eryst\303\263w\0"
    "bulimik\303\263w\0bulionist\303\263w\0bumelant\303\263w\0bungalow\303\263w\0buntownik\303\263w\0buraczarzy\0buraczarz\303\263w\0burczymuch\0"
    "burczymuch\303\263w\0burd\0burdeltat\303\263w\0burdziarzy\0burd\303\263w\0burgasyjczyk\303\263w\0burgrabi\0burgrabi\303\263w\0"
    "burgraf\303\263w\0burmistrz\303\263w\0bursarzy\0bursiak\303\263w\0bursiarzy\0bursist\303\263w\0bursztyniarzy\0bursztyniarz\303\263w\0"
    "bursztynnik\303\263w\0bursz\303\263w\0burzliwc\303\263w\0bur\305\202ak\303\263w\0businessman\303\263w\0busker\303\263w\0butafori\303\263w\0butafor\303\263w\0"
    "butelkowc\303\263w\0butleger\303\263w\0butler\303\263w\0buyer\303\263w\0buzer\303\263w\0bu\305\202garyst\303\263w\0bu\305\274umburczyk\303\263w\0bystrzach\0"
    "bystrzach\303\263w\0bywalc\303\263w\0b\304\231benist\303\263w\0b\304\231bniarzy\0b\304\231bnist\303\263w\0b\305\202agalnik\303\263w\0b\305\202awatnik\303\263w\0cadyk\303\263w\0"
    "campingowc\303\263w\0canberczyk\303\263w\0caranist\303\263w\0caravaggionist\303\263w\0cardinali\303\263w\0carewicz\303\263w\0carob\303\263jc\303\263w\0car\303\263w\0"
    "casanov\303\263w\0casanow\303\263w\0cassat\0cassat\303\263w\0causeur\303\263w\0cebularzy\0cechmistrz\303\263w\0cechownik\303\263w\0"
    "cecydi\303\263w\0cedent\303\263w\0cegielnik\303\263w\0ceglarzy\0cekaemist\303\263w\0ceklarzy\0ceklarz\303\263w\0celadon\303\263w\0"
    "celebrans\303\263w\0celebrant\303\263w\0celebryt\303\263w\0celestyn\303\263w\0celnik\303\263w\0celtolog\303\263w\0cemenciarzy\0cemenciarz\303\263w\0"
    "cenobit\303\263w\0centaur\303\263w\0centralist\303\263w\0centrolewicowc\303\263w\0centroprawicowc\303\263w\0centrowc\303\263w\0centryst\303\263w\0centumwir\303\263w\0"
    "centurion\303\263w\0cenzor\303\263w\0ceorli\0ceorl\303\263w\0cepeenowc\303\263w\0ceprzyn\303\263w\0ceramik\303\263w\0cerber\303\263w\0"
    "cereali\303\263w\0cerebrotonik\303\263w\0ceremoniant\303\263w\0ceremoniarzy\0cerkiewnik\303\263w\0certyfikatyst\303\263w\0cesarczyk\303\263w\0cesarzy\0"
    "cesarz\303\263w\0cetolog\303\263w\0cezar\303\263w\0chacham\303\263w\0chadek\303\263w\0chalif\303\263w\0chalkograf\303\263w\0challenger\303\263w\0"
    "champion\303\263w\0chansonnier\303\263w\0chan\303\263w\0charakterniak\303\263w\0charakternik\303\263w\0charakterolog\303\263w\0charakteropat\303\263w\0charakteryzator\303\263w\0"
    "charciarzy\0charisteri\303\263w\0charlesto\305\204czyk\303\263w\0charmeur\303\263w\0chartari\303\263w\0chartulari\303\263w\0chartumczyk\303\263w\0charyd\305\274yt\303\263w\0"
    "charyzmatyk\303\263w\0char\305\202ak\303\263w\0chasyd\303\263w\0chatib\303\263w\0cha\305\202aciarzy\0cha\305\202turnik\303\263w\0cha\305\202turowc\303\263w\0cha\305\202turszczyk\303\263w\0"
    "cha\305\202turzyst\303\263w\0cha\305\202upnik\303\263w\0chciejc\303\263w\0chciwc\303\263w\0chciwus\303\263w\0chedyw\303\263w\0chemigraf\303\263w\0chemik\303\263w\0"
    "chemizator\303\263w\0chemotronik\303\263w\0cherlak\303\263w\0cherlawc\303\263w\0cherubin\303\263w\0cherub\303\263w\0chief\303\263w\0chiliast\303\263w\0"
    "chimeryk\303\263w\0chinolog\303\263w\0chippendales\303\263w\0chiromant\303\263w\0chiropterolog\303\263w\0chirurg\303\263w\0chlebodawc\303\263w\0chlewmistrz\303\263w\0"
    "chliborob\303\263w\0chloromierzy\0chloromierz\303\263w\0chmielarzy\0chmielarz\303\263w\0chmurnik\303\263w\0chochlarzy\0chochlarz\303\263w\0"
    "chodnikowc\303\263w\0chodziarzy\0chod\305\274\303\263w\0choicer\303\263w\0chojrak\303\263w\0cholernik\303\263w\0choleryk\303\263w\0cholewkarzy\0"
    "cholewkarz\303\263w\0chopinian\303\263w\0chopinist\303\263w\0chopinograf\303\263w\0chopinolog\303\263w\0choreg\303\263w\0choreograf\303\263w\0choreolog\303\263w\0"
    "choreoterapeut\303\263w\0choreut\303\263w\0chorolog\303\263w\0chor\304\205gwiarzy\0chor\304\205gwiarz\303\263w\0chor\304\205\305\274yc\303\263w\0chor\304\205\305\274yn\0chor\304\205\305\274yn\303\263w\0"
    "chowa\305\204c\303\263w\0chrap\0chrap\303\263w\0chromoterapeut\303\263w\0chromownik\303\263w\0chronik\303\263w\0chronobiolog\303\263w\0chronograf\303\263w\0"
    "chronometra\305\274yst\303\263w\0chrystolog\303\263w\0chrystusowc\303\263w\0chrzestniak\303\263w\0chrze\305\233niak\303\263w\0chrze\305\233nik\303\263w\0chucpiarzy\0chuderlak\303\263w\0"
    "chuderlawc\303\263w\0chudzielc\303\263w\0chudzin\0chudzink\303\263w\0chudzin\303\263w\0chuliganolog\303\263w\0chuligan\303\263w\0chunchuz\303\263w\0"
    "chusyt\303\263w\0chutornik\303\263w\0chwalc\303\263w\0chwalidup\0chwalidup\303\263w\0chwalipi\304\231t\0chwalipi\304\231t\303\263w\0chyrowiak\303\263w\0"
    "chytrus\303\263w\0chy\305\202omierzy\0chy\305\202omierz\303\263w\0ch\303\263rmistrz\303\263w\0ch\303\263rzyst\303\263w\0ch\304\205\305\233nik\303\263w\0ch\305\202odniarzy\0ch\305\202odnik\303\263w\0"
    "ch\305\202odziarzy\0ch\305\202opaczyn\303\263w\0ch\305\202opak\303\263w\0ch\305\202opczyn\303\263w\0ch\305\202opc\303\263w\0ch\305\202opin\303\263w\0ch\305\202opoman\303\263w\0ch\305\202oporobotnik\303\263w\0"
    "ch\305\202opowin\303\263w\0ch\305\202op\303\263w\0ciamajd\0ciamajd\303\263w\0ciamci\0ciamci\303\263w\0ciap\0ciapci\0"
    "ciapci\303\263w\0ciap\303\263w\0ciastkarzy\0cieczomierzy\0ciemi\304\231g\0ciemi\304\231g\303\263w\0ciemi\304\231zc\303\263w\0ciemi\304\231\305\274c\303\263w\0"
    "ciemniak\303\263w\0cieniarzy\0ciep\305\202omierzy\0ciep\305\202omierz\303\263w\0ciep\305\202ownik\303\263w\0cierpi\304\231tnik\303\263w\0cieszyniak\303\263w\0cie\304\207wierzy\0"
    "cie\304\207wierz\303\263w\0cie\305\233l\303\263w\0cinkciarzy\0ciur\0ciur\303\263w\0ciu\304\207m\0ciu\304\207m\303\263w\0ciwun\303\263w\0"
    "ci\304\205gomierzy\0ci\304\205gomierz\303\263w\0ci\304\231\305\274arowc\303\263w\0ci\305\233nieniomierzy\0ci\305\233nieniomierz\303\263w\0ci\305\233nieniowc\303\263w\0clerk\303\263w\0clochard\303\263w\0"
    "clown\303\263w\0clubber\303\263w\0cmentarzy\0cmentarz\303\263w\0cmokier\303\263w\0cnotliwc\303\263w\0coach\303\263w\0cochanovian\303\263w\0"
    "collectane\303\263w\0comes\303\263w\0conradyst\303\263w\0copyrighter\303\263w\0copywriter\303\263w\0coroner\303\263w\0cosplayer\303\263w\0countrowc\303\263w\0"
    "cracker\303\263w\0cracovian\303\263w\0crawlist\303\263w\0crepid\303\263w\0crossowc\303\263w\0cudak\303\263w\0cudotw\303\263rc\303\263w\0cudzoziemc\303\263w\0"
    "cudzo\305\202o\305\274nik\303\263w\0cudzo\305\202\303\263\305\274c\303\263w\0cukiernik\303\263w\0cukromierzy\0cukromierz\303\263w\0cukrownik\303\263w\0cukrzycowc\303\263w\0cukrzyk\303\263w\0"
    "cumownik\303\263w\0curler\303\263w\0cwaniak\303\263w\0cwaniur\0cwaniur\303\263w\0cybernaut\303\263w\0cybernetyk\303\263w\0cyberprzest\304\231pc\303\263w\0"
    "cyberpunk\303\263w\0cyberterroryst\303\263w\0cyceronianist\303\263w\0cyfronik\303\263w\0cyganolog\303\263w\0cyklik\303\263w\0cykliniarzy\0cyklist\303\263w\0"
    "cykloid\303\263w\0cyklop\303\263w\0cykloturyst\303\263w\0cyklotymik\303\263w\0cymbalist\303\263w\0cynik\303\263w\0cynkarzy\0cyrenaik\303\263w\0"
    "cyrkowc\303\263w\0cyrkularzy\0cyrkularz\303\263w\0cyrulik\303\263w\0cysters\303\263w\0cytarzyst\303\263w\0cytatolog\303\263w\0cytochemik\303\263w\0"
    "cytogenetyk\303\263w\0cytolog\303\263w\0cytrzyst\303\263w\0cywilist\303\263w\0cywilizator\303\263w\0cywilniak\303\263w\0cywun\303\263w\0cyzelator\303\263w\0"
    "cyzeler\303\263w\0czaban\303\263w\0czangkajszekowc\303\263w\0czapkarzy\0czapkarz\303\263w\0czapnik\303\263w\0czarnogie\305\202dziarzy\0czarnoksi\304\231\305\274nik\303\263w\0"
    "czarnoseci\305\204c\303\263w\0czarnowidz\303\263w\0czarownik\303\263w\0czartyst\303\263w\0czart\303\263w\0czasomierzy\0czasomierz\303\263w\0czatownik\303\263w\0"
    "czauszy\0czausz\303\263w\0czechist\303\263w\0czekanist\303\263w\0czekist\303\263w\0czeladnik\303\263w\0czelist\303\263w\0czel\303\263w\0"
    "czempion\303\263w\0czerwonoarmiejc\303\263w\0czerwonoarmist\303\263w\0czerwonogwardzist\303\263w\0czerwonosk\303\263rnik\303\263w\0czer\305\204c\303\263w\0czetnik\303\263w\0cze\305\233nik\303\263w\0"
    "czikos\303\263w\0czort\303\263w\0czo\305\202gist\303\263w\0czterystumetrowc\303\263w\0czumak\303\263w\0czwartak\303\263w\0czwartoklasist\303\263w\0czwartoligowc\303\263w\0"
    "czw\303\263rboist\303\263w\0czynownik\303\263w\0czynszownik\303\263w\0czytelnik\303\263w\0czy\305\233ciarzy\0czy\305\233ciarz\303\263w\0cz\304\231stochowiak\303\263w\0cz\304\231stotliwo\305\233ciomierzy\0"
    "cz\304\231stotliwo\305\233ciomierz\303\263w\0cz\304\231sto\305\233ciomierzy\0cz\304\231sto\305\233ciomierz\303\263w\0cz\305\202eczyn\0cz\305\202eczyn\303\263w\0cz\305\202owieczyn\0cz\305\202owieczyn\303\263w\0c\303\263w\0"
    "dacharzy\0dacharz\303\263w\0dach\303\263wkarzy\0dach\303\263wkarz\303\263w\0dacznik\303\263w\0dadaist\303\263w\0dagerotypist\303\263w\0dakarczyk\303\263w\0"
    "dakijczyk\303\263w\0dakkijczyk\303\263w\0dalajlam\303\263w\0dalekodystansowc\303\263w\0dalekomierzy\0dalekomierz\303\263w\0dallasyjczyk\303\263w\0dalmierzy\0"
    "dalmierz\303\263w\0dalomierzy\0dalomierz\303\263w\0daltonist\303\263w\0damasce\305\204czyk\303\263w\0dandys\303\263w\0danser\303\263w\0dantolog\303\263w\0"
    "darbyst\303\263w\0darczy\305\204c\303\263w\0darwinist\303\263w\0dauha\305\204czyk\303\263w\0dawc\303\263w\0dawkomierzy\0dawkomierz\303\263w\0dc\303\263w\0"
    "dealer\303\263w\0debe\305\233ciak\303\263w\0debiutant\303\263w\0deblist\303\263w\0decemwir\303\263w\0decentralist\303\263w\0decernent\303\263w\0decybelomierzy\0"
    "decydent\303\263w\0defektolog\303\263w\0defensor\303\263w\0defetyst\303\263w\0definitor\303\263w\0defraudant\303\263w\0degenerat\303\263w\0degustator\303\263w\0"
    "deist\303\263w\0dejman\303\263w\0dej\303\263w\0dekabryst\303\263w\0dekadent\303\263w\0dekarch\303\263w\0dekarzy\0dekarz\303\263w\0"
    "dekatyzer\303\263w\0deklamator\303\263w\0dekomunizator\303\263w\0dekonstrukcjonist\303\263w\0dekonstruktywist\303\263w\0dekorator\303\263w\0dekownik\303\263w\0dekretalist\303\263w\0"
    "dekretali\303\263w\0dekretarzy\0dekretarz\303\263w\0dekurion\303\263w\0delator\303\263w\0delegat\303\263w\0delfinist\303\263w\0delfinolog\303\263w\0"
    "delfin\303\263w\0delhijczyk\303\263w\0deliberatori\303\263w\0delikwent\303\263w\0deliryk\303\263w\0delmoplastyk\303\263w\0deltiolog\303\263w\0demagog\303\263w\0"
    "demarch\303\263w\0demaskator\303\263w\0demeryt\303\263w\0demistyfikator\303\263w\0demiurg\303\263w\0demograf\303\263w\0demokrat\303\263w\0demonolog\303\263w\0"
    "demonoman\303\263w\0demonstrant\303\263w\0demonstrator\303\263w\0demoralizator\303\263w\0demoskop\303\263w\0denaturowc\303\263w\0denat\303\263w\0denazyfikator\303\263w\0"
    "dendrolog\303\263w\0dendryt\303\263w\0dentyst\303\263w\0denuncjant\303\263w\0denuncjator\303\263w\0denwerczyk\303\263w\0dependent\303\263w\0depeszowc\303\263w\0"
    "deponent\303\263w\0depozytor\303\263w\0deprawator\303\263w\0deputant\303\263w\0deputat\303\263w\0deratyzator\303\263w\0derbist\303\263w\0dermatolog\303\263w\0"
    "dermoplast\303\263w\0desantowc\303\263w\0descendent\303\263w\0deserant\303\263w\0designer\303\263w\0deskarzy\0deskorolkarzy\0deskorolkowc\303\263w\0"
    "desperat\303\263w\0despot\303\263w\0destabilizator\303\263w\0destrojs\303\263w\0destruent\303\263w\0destruktor\303\263w\0destruktywist\303\263w\0destylator\303\263w\0"
    "destynator\303\263w\0deszczomierzy\0deszczomierz\303\263w\0deszyfrant\303\263w\0detalist\303\263w\0detektyw\303\263w\0determinist\303\263w\0deuteragonist\303\263w\0"
    "developer\303\263w\0dewastator\303\263w\0deweloper\303\263w\0dewiant\303\263w\0dewiator\303\263w\0dewiat\303\263w\0dewiziarzy\0dewizowc\303\263w\0"
    "dewocjonali\303\263w\0dewot\303\263w\0dew\303\263w\0dezerter\303\263w\0dezorganizator\303\263w\0dezynfektor\303\263w\0dhakijczyk\303\263w\0diabelc\303\263w\0"
    "diabetolog\303\263w\0diabetyk\303\263w\0diadoch\303\263w\0diagnostyk\303\263w\0diagnost\303\263w\0diakon\303\263w\0diak\303\263w\0dialektolog\303\263w\0"
    "dialektyk\303\263w\0dialogist\303\263w\0diaryst\303\263w\0dias\303\263w\0diatlonist\303\263w\0dickensist\303\263w\0didaskali\303\263w\0dietetyk\303\263w\0"
    "digambar\303\263w\0digest\303\263w\0digger\303\263w\0diler\303\263w\0dilijczyk\303\263w\0dioptromierzy\0dioptromierz\303\263w\0dipis\303\263w\0"
    "dipsomaniak\303\263w\0dipsoman\303\263w\0director\303\263w\0diskoprezenter\303\263w\0diteist\303\263w\0diuk\303\263w\0diurnist\303\263w\0dizajner\303\263w\0"
    "dmuchomierzy\0dni\303\263wkarzy\0dni\303\263wkarz\303\263w\0dobroczy\305\204c\303\263w\0dobroduszniak\303\263w\0docent\303\263w\0dochodzeniowc\303\263w\0doctor\303\263w\0"
    "dodekafonist\303\263w\0dodomczyk\303\263w\0dogmatyk\303\263w\0dogoterapeut\303\263w\0dojarzy\0doker\303\263w\0doket\303\263w\0doksograf\303\263w\0"
    "doktorant\303\263w\0doktorzyn\0doktorzyn\303\263w\0doktor\303\263w\0doktryner\303\263w\0dokumentalist\303\263w\0dokumentarzyst\303\263w\0dolarowc\303\263w\0"
    "dolcinist\303\263w\0doliniarzy\0doliniarz\303\263w\0dolorolog\303\263w\0doloryst\303\263w\0domator\303\263w\0dominant\303\263w\0dominator\303\263w\0"
    "dominikalist\303\263w\0domokr\304\205\305\274c\303\263w\0domownik\303\263w\0dompteur\303\263w\0donator\303\263w\0donatyst\303\263w\0donkiszot\303\263w\0don\303\263w\0"
    "don\305\274uan\303\263w\0doors\303\263w\0doradc\303\263w\0dormitarzy\0doro\305\274karzy\0dortmundczyk\303\263w\0dostawc\303\263w\0dostojnik\303\263w\0"
    "dowborczyk\303\263w\0down\303\263w\0dow\303\263dc\303\263w\0doyen\303\263w\0dozorc\303\263w\0dozymetryst\303\263w\0do\305\233wiadczalnik\303\263w\0do\305\274ywotnik\303\263w\0"
    "do\305\274\303\263w\0drabant\303\263w\0drab\303\263w\0dracharzy\0dragant\303\263w\0dragoman\303\263w\0dragon\303\263w\0dramatopisarzy\0"
    "dramatopisarz\303\263w\0dramaturg\303\263w\0drapie\305\274c\303\263w\0dra\305\274liwc\303\263w\0dresiarzy\0dreyfusard\303\263w\0drezde\305\204czyk\303\263w\0dribler\303\263w\0"
    "drifter\303\263w\0drobiarzy\0drogerzyst\303\263w\0drogist\303\263w\0drogman\303\263w\0drogomierzy\0drogomierz\303\263w\0drogomistrz\303\263w\0"
    "drogowc\303\263w\0dropiarzy\0dro\305\274d\305\274arzy\0dro\305\274d\305\274arz\303\263w\0druciarzy\0druciarz\303\263w\0druczkarzy\0druczkarz\303\263w\0"
    "drugoklasist\303\263w\0drugoligowc\303\263w\0drugoroczniak\303\263w\0druh\303\263w\0druid\303\263w\0drukarzy\0drukarz\303\263w\0druz\303\263w\0"
    "dru\305\274b\0dru\305\274bant\303\263w\0dru\305\274b\303\263w\0dru\305\274ynnik\303\263w\0drwinkarzy\0drwinkarz\303\263w\0drybler\303\263w\0dryfomierzy\0"
    "dryfomierz\303\263w\0dryndziarzy\0dryndziarz\303\263w\0drzewiarzy\0drzeworytnik\303\263w\0drzewoznawc\303\263w\0dr\303\263w\0dr\303\263\305\274nik\303\263w\0"
    "dualist\303\263w\0dubajczyk\303\263w\0dubi\303\263w\0dubla\305\204czyk\303\263w\0dubler\303\263w\0dubli\305\204czyk\303\263w\0ducali\303\263w\0dud\0"
    "dudarzy\0dudarz\303\263w\0dudziarzy\0dudziarz\303\263w\0dud\303\263w\0duisburczyk\303\263w\0duopolist\303\263w\0duszanbejczyk\303\263w\0"
    "duszanbijczyk\303\263w\0duszpasterzy\0duszpasterz\303\263w\0duumwir\303\263w\0dux\303\263w\0dworak\303\263w\0dwuboist\303\263w\0dwulicowc\303\263w\0"
    "dwumetrowc\303\263w\0dwunastowc\303\263w\0dwuprzedmiotowc\303\263w\0dwuroczniak\303\263w\0dwustumetrowc\303\263w\0dwuzawodowc\303\263w\0dw\303\263jarzy\0dw\303\263jkarzy\0"
    "dw\303\263jkarz\303\263w\0dydaktyk\303\263w\0dygnitarzy\0dygnitarz\303\263w\0dykcjonarzy\0dyktator\303\263w\0dyletant\303\263w\0dyluwiolog\303\263w\0"
    "dymarzy\0dymarz\303\263w\0dymomierzy\0dymomierz\303\263w\0dynamitard\303\263w\0dynarczyk\303\263w\0dynast\303\263w\0dyplomant\303\263w\0"
    "dyplomatyk\303\263w\0dyplomat\303\263w\0dypsomaniak\303\263w\0dypsoman\303\263w\0dyrektor\303\263w\0dyrygent\303\263w\0dyschromatop\303\263w\0dyscypu\305\202\303\263w\0"
    "dysertant\303\263w\0dysgrafik\303\263w\0dyskantyst\303\263w\0dyskoman\303\263w\0dyskonter\303\263w\0dyskutant\303\263w\0dyslektyk\303\263w\0dysortografik\303\263w\0"
    "dyspaszer\303\263w\0dyspeczer\303\263w\0dysplastyk\303\263w\0dysponent\303\263w\0dyspozytor\303\263w\0dysputant\303\263w\0dystrakt\303\263w\0dystrybucjonist\303\263w\0"
    "dystrybutor\303\263w\0dystymik\303\263w\0dysydent\303\263w\0dyszkancist\303\263w\0dyteist\303\263w\0dywaniarzy\0dywaniarz\303\263w\0dywan\303\263w\0"
    "dywersant\303\263w\0dywizjoner\303\263w\0dywizjonist\303\263w\0dyzm\303\263w\0dyzunit\303\263w\0dy\305\274urant\303\263w\0dziadowin\303\263w\0dziadyg\303\263w\0"
    "dziadzi\0dziadzin\303\263w\0dziadzi\303\263w\0dziad\303\263w\0dzianinowc\303\263w\0dzia\305\202karzy\0dzia\305\202karz\303\263w\0dzia\305\202kowc\303\263w\0"
    "dzieciaczyn\0dzieciaczyn\303\263w\0dzieciob\303\263jc\303\263w\0dziegciarzy\0dziegciarz\303\263w\0dziejopisarzy\0dziejopisarz\303\263w\0dziejopis\303\263w\0"
    "dziejoznawc\303\263w\0dziekan\303\263w\0dziennikarzy\0dziennikarzyn\303\263w\0dzier\305\274awc\303\263w\0dzier\305\274ymord\303\263w\0dziesi\304\231cioboist\303\263w\0dziesi\304\231ciobojowc\303\263w\0"
    "dziesi\304\231ciometrowc\303\263w\0dziesi\304\231tnik\303\263w\0dziewiarzy\0dziewiarz\303\263w\0dziewierzy\0dziewierz\303\263w\0dzikarzy\0dzikus\303\263w\0"
    "dziumdzi\0dziumdzi\303\263w\0dziwak\303\263w\0dziwkarzy\0dziwkarz\303\263w\0dzwonnik\303\263w\0d\304\205browszczak\303\263w\0d\305\202awidud\0"
    "d\305\202awidud\303\263w\0d\305\202uciarzy\0d\305\202uciarz\303\263w\0d\305\202ugodystansowc\303\263w\0d\305\202ugog\305\202owc\303\263w\0d\305\202ugoterminowc\303\263w\0d\305\202ugowyrokowc\303\263w\0d\305\202ugo\305\233ciomierzy\0"
    "d\305\202ugo\305\233ciomierz\303\263w\0d\305\202utownik\303\263w\0d\305\202u\305\274nik\303\263w\0d\305\272inist\303\263w\0d\305\272iwanmukt\303\263w\0d\305\272wi\304\231kowc\303\263w\0d\305\274ajpurczyk\303\263w\0d\305\274akartczyk\303\263w\0"
    "d\305\274entelmen\303\263w\0d\305\274ezist\303\263w\0d\305\274ezmen\303\263w\0d\305\274ibutczyk\303\263w\0d\305\274ibutyjczyk\303\263w\0d\305\274ihadyst\303\263w\0d\305\274inist\303\263w\0d\305\274insowc\303\263w\0"
    "d\305\274in\303\263w\0d\305\274iwanmukt\303\263w\0d\305\274udok\303\263w\0d\305\274udowc\303\263w\0d\305\274udyst\303\263w\0d\305\274ud\305\274yst\303\263w\0d\305\274ygit\303\263w\0earli\0"
    "earl\303\263w\0ebenist\303\263w\0ebionit\303\263w\0echolalik\303\263w\0echomierzy\0edmonto\305\204czyk\303\263w\0edukator\303\263w\0edyl\303\263w\0"
    "edynburczyk\303\263w\0edytor\303\263w\0efeb\303\263w\0efekciarzy\0efekciarz\303\263w\0efekt\303\263w\0efesowc\303\263w\0efor\303\263w\0"
    "efraimit\303\263w\0egalitaryst\303\263w\0egerczyk\303\263w\0egiptolog\303\263w\0egocentryk\303\263w\0egoist\303\263w\0egotyk\303\263w\0egotyst\303\263w\0"
    "eguterzyst\303\263w\0egzaktor\303\263w\0egzaminator\303\263w\0egzarch\303\263w\0egzeget\303\263w\0egzekutor\303\263w\0egzemplarzy\0egzobiolog\303\263w\0"
    "egzorbitant\303\263w\0egzorcyst\303\263w\0egzotyk\303\263w\0egzul\303\263w\0egzystencjalist\303\263w\0ejdetyk\303\263w\0ejdsowc\303\263w\0eklektyk\303\263w\0"
    "eklezjarch\303\263w\0eklezjastes\303\263w\0eklezjast\303\263w\0ekoarcheolog\303\263w\0ekologist\303\263w\0ekolog\303\263w\0ekomaniak\303\263w\0ekonometryk\303\263w\0"
    "ekonomik\303\263w\0ekonomist\303\263w\0ekonom\303\263w\0ekoprzest\304\231pc\303\263w\0ekorolnik\303\263w\0ekoturyst\303\263w\0ekranizator\303\263w\0ekronit\303\263w\0"
    "eksaktor\303\263w\0ekscentryk\303\263w\0ekscerptor\303\263w\0ekscesarzy\0ekscesarz\303\263w\0eksch\305\202opak\303\263w\0ekscytarzy\0ekscytarz\303\263w\0"
    "eksdow\303\263dc\303\263w\0eksdrugoligowc\303\263w\0eksdyrektor\303\263w\0ekshibicjonist\303\263w\0eksjezuit\303\263w\0ekskomunist\303\263w\0ekskr\303\263l\303\263w\0eksmonarch\303\263w\0"
    "eksnieboszczyk\303\263w\0ekspansjonist\303\263w\0ekspatriant\303\263w\0ekspat\303\263w\0ekspedient\303\263w\0ekspedytor\303\263w\0ekspert\303\263w\0eksperymentalist\303\263w\0"
    "eksperymentator\303\263w\0ekspezetpeerowc\303\263w\0ekspierwszoligowc\303\263w\0eksploatator\303\263w\0eksplorator\303\263w\0eksponent\303\263w\0eksporter\303\263w\0ekspozytor\303\263w\0"
    "ekspremier\303\263w\0ekspresjonist\303\263w\0ekspresowc\303\263w\0ekspres\303\263w\0eksprezes\303\263w\0eksprezydent\303\263w\0ekspropriator\303\263w\0ekssatelit\303\263w\0"
    "eksstarost\303\263w\0ekstatyk\303\263w\0eksterminator\303\263w\0eksternist\303\263w\0ekstern\303\263w\0ekstrawertyk\303\263w\0ekstremalist\303\263w\0ekstremist\303\263w\0"
    "ekstrzecioligowc\303\263w\0ekszapa\305\233nik\303\263w\0eks\305\274o\305\202nierzy\0ektomorfik\303\263w\0ekumenist\303\263w\0ekwilibryst\303\263w\0ekwit\303\263w\0elear\303\263w\0"
    "eleat\303\263w\0elegant\303\263w\0elektor\303\263w\0elektroakustyk\303\263w\0elektrobiolog\303\263w\0elektrochemik\303\263w\0elektrociep\305\202ownik\303\263w\0elektroenergetyk\303\263w\0"
    "elektrofizjolog\303\263w\0elektromechanik\303\263w\0elektromonter\303\263w\0elektronik\303\263w\0elektropaj\304\231czarzy\0elektrotechnik\303\263w\0elektrotermik\303\263w\0elektryk\303\263w\0"
    "elekt\303\263w\0elementarzy\0elementarz\303\263w\0eleuzyni\303\263w\0elew\303\263w\0elf\303\263w\0elitaryst\303\263w\0elkaemist\303\263w\0"
    "elkaesowc\303\263w\0elohist\303\263w\0elzetesowc\303\263w\0el\305\274bieta\305\204czyk\303\263w\0emaliernik\303\263w\0emalier\303\263w\0embriolog\303\263w\0emeryt\303\263w\0"
    "emfiteut\303\263w\0emhadowc\303\263w\0emigrant\303\263w\0emir\303\263w\0emitent\303\263w\0emocjonalist\303\263w\0empiriokrytyk\303\263w\0empiryk\303\263w\0"
    "empiryst\303\263w\0enat\303\263w\0encefalopat\303\263w\0encyklopedyst\303\263w\0endek\303\263w\0endokrynolog\303\263w\0endomorfik\303\263w\0endoskopist\303\263w\0"
    "enerdowc\303\263w\0enerefowc\303\263w\0energetyk\303\263w\0energoelektronik\303\263w\0energomechanik\303\263w\0energoterapeut\303\263w\0energumen\303\263w\0enkawudyst\303\263w\0"
    "enkawudzist\303\263w\0enolog\303\263w\0entomolog\303\263w\0entuzjast\303\263w\0ent\303\263w\0enzymolog\303\263w\0eon\303\263w\0epakt\303\263w\0"
    "eparch\303\263w\0epidemiolog\303\263w\0epigon\303\263w\0epigrafik\303\263w\0epigramatyk\303\263w\0epikurejczyk\303\263w\0epik\303\263w\0epileptyk\303\263w\0"
    "episjer\303\263w\0epistemolog\303\263w\0epistolist\303\263w\0epistolograf\303\263w\0epizodyst\303\263w\0epizodzist\303\263w\0epizootiolog\303\263w\0eponim\303\263w\0"
    "epuzer\303\263w\0erefenowc\303\263w\0eremit\303\263w\0erewa\305\204czyk\303\263w\0erfurtczyk\303\263w\0ergolog\303\263w\0ergonomist\303\263w\0ergonom\303\263w\0"
    "erkaemist\303\263w\0erotografoman\303\263w\0erotoman\303\263w\0errat\0errat\303\263w\0erudyt\303\263w\0erywa\305\204czyk\303\263w\0erzherzog\303\263w\0"
    "esau\305\202\303\263w\0esbek\303\263w\0esbowc\303\263w\0esdek\303\263w\0eseist\303\263w\0eseldowc\303\263w\0eselowc\303\263w\0eserowc\303\263w\0"
    "eser\303\263w\0esesman\303\263w\0esesowc\303\263w\0eskapist\303\263w\0eskimolog\303\263w\0eskonter\303\263w\0eskortant\303\263w\0eskulap\303\263w\0"
    "esman\303\263w\0espad\303\263w\0esperantyst\303\263w\0essen\303\263w\0esse\305\204czyk\303\263w\0estetyk\303\263w\0estet\303\263w\0estradowc\303\263w\0"
    "etatowc\303\263w\0etatyst\303\263w\0etiopist\303\263w\0etnarch\303\263w\0etnograf\303\263w\0etnolingwist\303\263w\0etnolog\303\263w\0etnomuzykolog\303\263w\0"
    "etnopsycholog\303\263w\0etnosocjolog\303\263w\0etolog\303\263w\0etosiarzy\0etosowc\303\263w\0etran\305\274er\303\263w\0etruskolog\303\263w\0etyk\303\263w\0"
    "etymolog\303\263w\0eudajmonist\303\263w\0eudemonist\303\263w\0euergetes\303\263w\0euforyk\303\263w\0eugenik\303\263w\0eukariot\303\263w\0eunuchoid\303\263w\0"
    "eunuch\303\263w\0eupatryd\303\263w\0eurobiurokrat\303\263w\0eurocentryk\303\263w\0euroentuzjast\303\263w\0eurofarmer\303\263w\0eurokomunist\303\263w\0eurokrat\303\263w\0"
    "eurokrytyk\303\263w\0europarlamentarzyst\303\263w\0europeid\303\263w\0europeist\303\263w\0europid\303\263w\0europocentryk\303\263w\0eurorealist\303\263w\0eurosceptyk\303\263w\0"
    "eutanast\303\263w\0eutenik\303\263w\0everyman\303\263w\0ewakuant\303\263w\0ewangeliarzy\0ewangelik\303\263w\0ewangelistarzy\0ewangelist\303\263w\0"
    "ewangelizator\303\263w\0ewolucjonist\303\263w\0expat\303\263w\0ezoteryk\303\263w\0e\305\202kaesiak\303\263w\0e\305\202kaesowc\303\263w\0fabrykant\303\263w\0fabularzyst\303\263w\0"
    "fabulator\303\263w\0facecjonist\303\263w\0facet\303\263w\0fachman\303\263w\0fachowc\303\263w\0fachur\0fachur\303\263w\0facjendarzy\0"
    "facjendarz\303\263w\0fafu\305\202\0fafu\305\202\303\263w\0fagas\303\263w\0fagocist\303\263w\0faj\0fajansiarzy\0fajczarzy\0"
    "fajczarz\303\263w\0fajkarzy\0fajkarz\303\263w\0fajter\303\263w\0fajt\305\202ap\0fajt\305\202ap\303\263w\0faj\303\263w\0fakir\303\263w\0"
    "faktograf\303\263w\0faktorant\303\263w\0faktor\303\263w\0fakturzyst\303\263w\0falangist\303\263w\0falangit\303\263w\0falansterzyst\303\263w\0falasz\303\263w\0"
    "falcgraf\303\263w\0faleryst\303\263w\0falomierzy\0falomierz\303\263w\0falsecist\303\263w\0falsetyst\303\263w\0falsyfikator\303\263w\0familiant\303\263w\0"
    "fanariot\303\263w\0fanatyk\303\263w\0fanfaron\303\263w\0fanfarzyst\303\263w\0fantastyk\303\263w\0fantast\303\263w\0fantazjotw\303\263rc\303\263w\0fan\303\263w\0"
    "faradomierzy\0faraon\303\263w\0farbiarzy\0farbiarz\303\263w\0farciarzy\0farmaceut\303\263w\0farmakognost\303\263w\0farmakolog\303\263w\0"
    "farmazon\303\263w\0farmer\303\263w\0farsiarzy\0farsiarz\303\263w\0farsist\303\263w\0farsopisarzy\0farsopisarz\303\263w\0farys\303\263w\0"
    "faryzeuszy\0faryzeusz\303\263w\0fascynat\303\263w\0faszyniarzy\0faszyniarz\303\263w\0faszyst\303\263w\0fatalist\303\263w\0fatimczyk\303\263w\0"
    "fatygant\303\263w\0faunist\303\263w\0faun\303\263w\0faworyt\303\263w\0fazender\303\263w\0fazomierzy\0fa\305\202szerzy\0fa\305\202szerz\303\263w\0"
    "fa\305\202szywc\303\263w\0fechmistrz\303\263w\0fechtmistrz\303\263w\0fecja\305\202\303\263w\0fedain\303\263w\0federalist\303\263w\0federat\303\263w\0fekali\303\263w\0"
    "felczer\303\263w\0feldcechmistrz\303\263w\0feldjeger\303\263w\0feldjegier\303\263w\0feliant\303\263w\0felietoniarzy\0felietoniarz\303\263w\0felietonist\303\263w\0"
    "felinolog\303\263w\0fellach\303\263w\0fellah\303\263w\0feminist\303\263w\0fenolog\303\263w\0fenomenalist\303\263w\0fenomenolog\303\263w\0fenomen\303\263w\0"
    "fenopat\303\263w\0ferali\303\263w\0fermer\303\263w\0ferraryjczyk\303\263w\0fetyszyst\303\263w\0feuda\305\202\303\263w\0fideist\303\263w\0fidelis\303\263w\0"
    "fighter\303\263w\0figlarzy\0figlarz\303\263w\0figurant\303\263w\0figuratywist\303\263w\0fikcjonalist\303\263w\0fiksat\303\263w\0filadelfijczyk\303\263w\0"
    "filantropinist\303\263w\0filantropist\303\263w\0filantrop\303\263w\0filaret\303\263w\0filarowc\303\263w\0filatelist\303\263w\0filharmonik\303\263w\0filhellenist\303\263w\0"
    "filhellen\303\263w\0filipin\303\263w\0filipon\303\263w\0filipowc\303\263w\0filmolog\303\263w\0filmowc\303\263w\0filmoznawc\303\263w\0filokartyst\303\263w\0"
    "filolog\303\263w\0filomat\303\263w\0filosemit\303\263w\0filozof\303\263w\0filumenist\303\263w\0filut\303\263w\0finalist\303\263w\0finansist\303\263w\0"
    "finansowc\303\263w\0findesieclist\303\263w\0finiszer\303\263w\0firlejczyk\303\263w\0firmant\303\263w\0fitopatolog\303\263w\0fitosocjolog\303\263w\0fitoterapeut\303\263w\0"
    "fizjatr\303\263w\0fizjograf\303\263w\0fizjokrat\303\263w\0fizjolog\303\263w\0fizjonomist\303\263w\0fizjoterapeut\303\263w\0fizykochemik\303\263w\0fizykoterapeut\303\263w\0"
    "fizyk\303\263w\0fizylier\303\263w\0fladrownik\303\263w\0flagelant\303\263w\0flagellant\303\263w\0flamin\303\263w\0flankier\303\263w\0flecist\303\263w\0"
    "flegm\0flegmatyk\303\263w\0flegm\303\263w\0flej\0flej\303\263w\0flerow\303\263w\0fletnist\303\263w\0flibustier\303\263w\0"
    "fligeladiutant\303\263w\0fliperowc\303\263w\0flipperowc\303\263w\0flirciarzy\0flirciarz\303\263w\0flisak\303\263w\0flis\303\263w\0fliziarzy\0"
    "flizkarzy\0florali\303\263w\0florecist\303\263w\0florentczyk\303\263w\0florenty\305\204czyk\303\263w\0floryst\303\263w\0fluktuant\303\263w\0foglerzy\0"
    "folarzy\0folarz\303\263w\0folkloryst\303\263w\0folusznik\303\263w\0fonetyk\303\263w\0foniatr\303\263w\0fonoamator\303\263w\0fonolog\303\263w\0"
    "fonotelist\303\263w\0fooder\303\263w\0fordanser\303\263w\0forfaiter\303\263w\0formalist\303\263w\0formator\303\263w\0formiarzy\0formiarz\303\263w\0"
    "formierzy\0formierz\303\263w\0formist\303\263w\0formularzy\0formularz\303\263w\0forszpan\303\263w\0fortunat\303\263w\0fortyfikator\303\263w\0"
    "fosyli\303\263w\0fotoalergik\303\263w\0fotoamator\303\263w\0fotobloger\303\263w\0fotochemigrafik\303\263w\0fotoedytor\303\263w\0fotografik\303\263w\0fotografist\303\263w\0"
    "fotograf\303\263w\0fotogrametryst\303\263w\0fotogrametr\303\263w\0fotorealist\303\263w\0fotoreporter\303\263w\0fotosist\303\263w\0fototechnik\303\263w\0fowist\303\263w\0"
    "frachciarzy\0frajerzyn\303\263w\0frajer\303\263w\0frakcjonist\303\263w\0franchisobiorc\303\263w\0franchisodawc\303\263w\0franczyzer\303\263w\0franczyzobiorc\303\263w\0"
    "franczyzodawc\303\263w\0frankenstein\303\263w\0frankfurtczyk\303\263w\0frankist\303\263w\0frankmason\303\263w\0frankofob\303\263w\0frankofon\303\263w\0franszizer\303\263w\0"
    "franszyzobiorc\303\263w\0frant\303\263w\0fraszkopis\303\263w\0frazeolog\303\263w\0fredrolog\303\263w\0freelancer\303\263w\0freestylowc\303\263w\0freeter\303\263w\0"
    "freetrader\303\263w\0freiherr\303\263w\0frenolog\303\263w\0freudyst\303\263w\0frezer\303\263w\0fromborczyk\303\263w\0frondyst\303\263w\0frontman\303\263w\0"
    "frontowc\303\263w\0froter\303\263w\0frukt\303\263w\0frunze\305\204czyk\303\263w\0frustrat\303\263w\0fryburczyk\303\263w\0fryszer\303\263w\0fryzjer\303\263w\0"
    "ftyzjatr\303\263w\0ftyzjochirurg\303\263w\0ftyzjolog\303\263w\0ftyzjopneumonolog\303\263w\0fud\305\274yjczyk\303\263w\0fujar\0fujar\303\263w\0fuksiarzy\0"
    "fundamentalist\303\263w\0fundamentali\303\263w\0fundator\303\263w\0funkcjonalist\303\263w\0funkowc\303\263w\0fura\305\274er\303\263w\0furfant\303\263w\0furiat\303\263w\0"
    "furieryst\303\263w\0furier\303\263w\0furman\303\263w\0furtian\303\263w\0fusknecht\303\263w\0fuszer\303\263w\0futbolist\303\263w\0futrzarzy\0"
    "futrzarz\303\263w\0futsalist\303\263w\0futurolog\303\263w\0futuryst\303\263w\0fuzjonist\303\263w\0fykolog\303\263w\0fytoftor\303\263w\0gaboro\305\204czyk\303\263w\0"
    "gach\303\263w\0gadu\305\202\0gadu\305\202\303\263w\0gad\305\274etomaniak\303\263w\0gagman\303\263w\0galant\303\263w\0galernik\303\263w\0galeryst\303\263w\0"
    "galerzyst\303\263w\0gallofob\303\263w\0galloman\303\263w\0galopant\303\263w\0galwanizator\303\263w\0galwanizer\303\263w\0galwanotechnik\303\263w\0gamajd\0"
    "gamajd\303\263w\0gambist\303\263w\0gamrat\303\263w\0gamu\305\202\0gamu\305\202\303\263w\0gandawczyk\303\263w\0gandharw\303\263w\0gandyst\303\263w\0"
    "gangster\303\263w\0gaon\303\263w\0gap\0gap\303\263w\0garbarzy\0garbnikomierzy\0garbus\303\263w\0garibaldczyk\303\263w\0"
    "garma\305\274er\303\263w\0garncarzy\0garncarz\303\263w\0garniturowc\303\263w\0garson\303\263w\0garybaldczyk\303\263w\0gastarbajter\303\263w\0gastarbeiter\303\263w\0"
    "gastroenterolog\303\263w\0gastrolog\303\263w\0gastronomik\303\263w\0gastronom\303\263w\0gastryk\303\263w\0gauleiter\303\263w\0gaullist\303\263w\0gaw\304\231dziarzy\0"
    "gazd\303\263w\0gazeciarzy\0gazeciarz\303\263w\0gazer\303\263w\0gaziarzy\0gazomierzy\0gazomierz\303\263w\0gazopaj\304\231czarzy\0"
    "gazownik\303\263w\0ga\305\202ganiarzy\0ga\305\202ganiarz\303\263w\0ga\305\202gan\303\263w\0ga\305\202\304\231zio\305\274erc\303\263w\0ga\305\272nikowc\303\263w\0gbur\303\263w\0gder\0"
    "gder\303\263w\0geek\303\263w\0geelowc\303\263w\0gefrajter\303\263w\0gefrejter\303\263w\0gelolog\303\263w\0gemajn\303\263w\0gemmolog\303\263w\0"
    "genealogist\303\263w\0genealog\303\263w\0generalissimus\303\263w\0generali\303\263w\0generatywist\303\263w\0genera\305\202\303\263w\0genetyk\303\263w\0genewczyk\303\263w\0"
    "genitali\303\263w\0genolog\303\263w\0gensek\303\263w\0gentleman\303\263w\0genue\305\204czyk\303\263w\0geoarcheolog\303\263w\0geochemik\303\263w\0geodet\303\263w\0"
    "geoekolog\303\263w\0geofizyk\303\263w\0geograf\303\263w\0geolog\303\263w\0geometr\303\263w\0geomorfolog\303\263w\0geoplastyk\303\263w\0geotektonik\303\263w\0"
    "gerent\303\263w\0geriatr\303\263w\0germanist\303\263w\0germanizator\303\263w\0germanofob\303\263w\0gerontokrat\303\263w\0gerontolog\303\263w\0geront\303\263w\0"
    "gerylas\303\263w\0gestaltyst\303\263w\0gestapowc\303\263w\0gestor\303\263w\0geszefciarzy\0geszefciarz\303\263w\0gez\0gez\303\263w\0"
    "ghostwriter\303\263w\0giaur\303\263w\0gibelin\303\263w\0gibraltarczyk\303\263w\0gid\303\263w\0gie\305\202dowc\303\263w\0gie\305\202dziarzy\0gie\305\202dziarz\303\263w\0"
    "gigant\303\263w\0giloszer\303\263w\0gilotyniarzy\0gimnastyk\303\263w\0gimnast\303\263w\0gimnazist\303\263w\0gimnazjalist\303\263w\0gimnazjarch\303\263w\0"
    "gimnazjast\303\263w\0gimnet\303\263w\0gimnosofist\303\263w\0ginekolog\303\263w\0gipsiarzy\0gipsiarz\303\263w\0giscardyst\303\263w\0giser\303\263w\0"
    "gitarzyst\303\263w\0gitowc\303\263w\0gi\304\231ciarzy\0gi\304\231tarzy\0glacjolog\303\263w\0gladiator\303\263w\0glazurnik\303\263w\0gleboznawc\303\263w\0"
    "glebo\305\274erc\303\263w\0gliniarzy\0gliniarz\303\263w\0glinkarzy\0globalist\303\263w\0globtroter\303\263w\0gloryfikator\303\263w\0glosator\303\263w\0"
    "glosograf\303\263w\0glottodydaktyk\303\263w\0gl\304\231d\0gl\304\231d\303\263w\0gnatarzy\0gnatarz\303\263w\0gnie\305\272nie\305\204czyk\303\263w\0gnojarzy\0"
    "gnojarz\303\263w\0gnojownik\303\263w\0gnomolog\303\263w\0gnostyk\303\263w\0goalkeeper\303\263w\0gobeliniarzy\0gobeliniarz\303\263w\0goim\303\263w\0"
    "goist\303\263w\0golarzy\0golarz\303\263w\0golc\303\263w\0golfist\303\263w\0goliard\303\263w\0goliat\303\263w\0golibrod\303\263w\0"
    "golkiper\303\263w\0gonciarzy\0gonciarz\303\263w\0gondolier\303\263w\0gonfalonier\303\263w\0gongoryst\303\263w\0goprowc\303\263w\0gorliwc\303\263w\0"
    "gorzelnik\303\263w\0gospodarzy\0gospodarz\303\263w\0goszyst\303\263w\0gotycyst\303\263w\0gourmand\303\263w\0gourmet\303\263w\0go\305\202odupc\303\263w\0"
    "go\305\202ot\0go\305\202ot\303\263w\0go\305\202\304\231biarzy\0go\305\202\304\231biarz\303\263w\0go\305\204c\303\263w\0grabarzy\0grabarz\303\263w\0grabie\305\274c\303\263w\0"
    "graciarzy\0gracownik\303\263w\0gradualist\303\263w\0grafficiarzy\0graffitoman\303\263w\0graficiarzy\0grafik\303\263w\0grafolog\303\263w\0"
    "grafoman\303\263w\0graf\303\263w\0gramatyk\303\263w\0granadyjczyk\303\263w\0grandziarzy\0grand\303\263w\0grasant\303\263w\0gratulant\303\263w\0"
    "grawer\303\263w\0grecyst\303\263w\0greenkeeper\303\263w\0grekokatolik\303\263w\0grek\303\263w\0grenadier\303\263w\0grenadyjczyk\303\263w\0gromadkarzy\0"
    "gromowc\303\263w\0gromow\305\202adc\303\263w\0groomer\303\263w\0grosist\303\263w\0groteskopisarzy\0groto\305\202az\303\263w\0grubokreskowc\303\263w\0grubomierzy\0"
    "grubomierz\303\263w\0grubosk\303\263rc\303\263w\0grubo\305\233ciomierzy\0gruczolarzy\0grunciarzy\0grunciarz\303\263w\0grungowc\303\263w\0gruntomierzy\0"
    "gru\305\272lik\303\263w\0gryma\305\233nik\303\263w\0grynder\303\263w\0grypser\303\263w\0gryzmo\305\202\0gryzmo\305\202\303\263w\0grzbiecist\303\263w\0grzbietowc\303\263w\0"
    "grzeba\305\202\0grzeba\305\202\303\263w\0grzebieniarzy\0grzebieniarz\303\263w\0grzebu\305\202\0grzebu\305\202\303\263w\0grzesznik\303\263w\0grzybiarzy\0"
    "grzyboznawc\303\263w\0gr\304\231plarzy\0guantanamczyk\303\263w\0gubernator\303\263w\0guerillas\303\263w\0guerill\303\263w\0gumiarzy\0gumiarz\303\263w\0"
    "gumo\305\274ujc\303\263w\0gurmandzist\303\263w\0guwernant\303\263w\0guwerner\303\263w\0guzdra\305\202\0guzdra\305\202\303\263w\0guzikarzy\0gu\305\233larzy\0"
    "gu\305\233larz\303\263w\0gwarant\303\263w\0gwardian\303\263w\0gwardzist\303\263w\0gwaroznawc\303\263w\0gwatemalczyk\303\263w\0gwa\305\202townik\303\263w\0gwelf\303\263w\0"
    "gwiazdor\303\263w\0gwia\305\272dziarzy\0gwia\305\272dziarz\303\263w\0gwinciarzy\0gwo\305\272dziarzy\0gymnopedi\303\263w\0g\303\263rmistrz\303\263w\0g\303\263rnik\303\263w\0"
    "g\303\263wniarzy\0g\303\263wniarz\303\263w\0g\304\205bkarzy\0g\304\231siarzy\0g\304\231siarz\303\263w\0g\304\231sto\305\233ciomierzy\0g\304\231sto\305\233ciomierz\303\263w\0g\304\231\305\233larzy\0"
    "g\304\231\305\233larz\303\263w\0g\305\202adko\305\233ciomierzy\0g\305\202upc\303\263w\0g\305\202uptak\303\263w\0g\305\202uszczarzy\0g\305\202\303\263wkarzy\0g\305\202\304\231binomierzy\0g\305\202\304\231boko\305\233ciomierzy\0"
    "habilitant\303\263w\0hacham\303\263w\0hacjender\303\263w\0hacker\303\263w\0hafciarzy\0hafis\303\263w\0hafiz\303\263w\0hagiograf\303\263w\0"
    "hajdamak\303\263w\0hajduk\303\263w\0hajfa\305\204czyk\303\263w\0hakatyst\303\263w\0haker\303\263w\0haktywist\303\263w\0halabardnik\303\263w\0halabardzist\303\263w\0"
    "halerczyk\303\263w\0halerzy\0hallerczyk\303\263w\0halucynatyk\303\263w\0hamburczyk\303\263w\0hamernik\303\263w\0hamilto\305\204czyk\303\263w\0hamlet\303\263w\0"
    "hampelmann\303\263w\0hanafit\303\263w\0hanbalit\303\263w\0hande\305\202es\303\263w\0handlarzy\0handlowc\303\263w\0hanif\303\263w\0hanojczyk\303\263w\0"
    "hanowerczyk\303\263w\0hanys\303\263w\0hanzeat\303\263w\0happener\303\263w\0haraburd\0haraburd\303\263w\0harambasz\303\263w\0hararczyk\303\263w\0"
    "hararejczyk\303\263w\0harcerzy\0harcmistrz\303\263w\0harcownik\303\263w\0hardcorowc\303\263w\0hardrockowc\303\263w\0harfiarzy\0harfiarz\303\263w\0"
    "harfist\303\263w\0harhar\0harhar\303\263w\0harid\305\274an\303\263w\0harikriszn\303\263w\0harlejowc\303\263w\0harlemczyk\303\263w\0harleyowc\303\263w\0"
    "harmonist\303\263w\0harmonogramist\303\263w\0harnik\303\263w\0harpagon\303\263w\0harpunnik\303\263w\0hartownik\303\263w\0haruspik\303\263w\0harwardczyk\303\263w\0"
    "haszyszyst\303\263w\0hawan\0hawann\0hawann\303\263w\0hawan\303\263w\0hawa\305\204czyk\303\263w\0hawerzy\0hawiarzy\0"
    "hawierzy\0hawryjczyk\303\263w\0hazardzist\303\263w\0hazzan\303\263w\0ha\305\202aburd\0ha\305\202aburd\303\263w\0ha\305\202asownik\303\263w\0ha\305\202a\305\233nik\303\263w\0"
    "headhunter\303\263w\0healer\303\263w\0heavymetalowc\303\263w\0hebanist\303\263w\0hebefrenik\303\263w\0hebertyst\303\263w\0hebraist\303\263w\0hebrajczyk\303\263w\0"
    "hebro\305\204czyk\303\263w\0hecarzy\0hecmistrz\303\263w\0hedonist\303\263w\0heftling\303\263w\0hegemon\303\263w\0heglist\303\263w\0heidelberczyk\303\263w\0"
    "hejnalist\303\263w\0hejter\303\263w\0hekatonchejr\303\263w\0hektyk\303\263w\0heliast\303\263w\0heliocentryst\303\263w\0heliofizyk\303\263w\0hellenist\303\263w\0"
    "helmintolog\303\263w\0helot\303\263w\0helsi\305\204czyk\303\263w\0helwet\303\263w\0hematolog\303\263w\0hemofilik\303\263w\0hemofilityk\303\263w\0henromierzy\0"
    "hepatolog\303\263w\0hepster\303\263w\0heraldyk\303\263w\0herbaciarzy\0herbarzy\0herbarz\303\263w\0heretyk\303\263w\0herezjarch\303\263w\0"
    "herkules\303\263w\0hermafrodyt\0hermafrodyt\303\263w\0hermeneut\303\263w\0hermetyk\303\263w\0hermokopid\303\263w\0herod\303\263w\0heroik\0"
    "heroikomik\0heroikomik\303\263w\0heroik\303\263w\0heroinist\303\263w\0herold\303\263w\0herostrates\303\263w\0heros\303\263w\0herpetolog\303\263w\0"
    "herszt\303\263w\0hetajr\303\263w\0heteroplastyk\303\263w\0heteroseksualist\303\263w\0heteryk\303\263w\0hetman\303\263w\0hetytolog\303\263w\0hexenmeister\303\263w\0"
    "hezbollah\303\263w\0hezychast\303\263w\0hierarch\303\263w\0hieratyst\303\263w\0hierofant\303\263w\0hieromant\303\263w\0hifowc\303\263w\0higienist\303\263w\0"
    "hilopatolog\303\263w\0himalaist\303\263w\0hinajanist\303\263w\0hinduist\303\263w\0hindus\303\263w\0hiob\303\263w\0hiperborejczyk\303\263w\0hiperestet\303\263w\0"
    "hipermedi\303\263w\0hiperrealist\303\263w\0hiperstenik\303\263w\0hipertonik\303\263w\0hiperzwolennik\303\263w\0hiphopowc\303\263w\0hipis\303\263w\0hipnolog\303\263w\0"
    "hipnoterapeut\303\263w\0hipnotyk\303\263w\0hipnotyzer\303\263w\0hipocentaur\303\263w\0hipochondryk\303\263w\0hipokryt\303\263w\0hipolog\303\263w\0hipoterapeut\303\263w\0"
    "hipotonik\303\263w\0hippis\303\263w\0hippolog\303\263w\0hipster\303\263w\0hiroszimczyk\303\263w\0hispanist\303\263w\0histeryk\303\263w\0histolog\303\263w\0"
    "histopatolog\303\263w\0historiograf\303\263w\0historiozof\303\263w\0historyk\303\263w\0histrion\303\263w\0hiszpanist\303\263w\0hitlerowc\303\263w\0hobbist\303\263w\0"
    "hobbit\303\263w\0hobbyst\303\263w\0hochsztapler\303\263w\0hodowc\303\263w\0hod\305\274\303\263w\0hofrat\303\263w\0hokeist\303\263w\0homeopat\303\263w\0"
    "homerolog\303\263w\0homeryd\303\263w\0homiletyk\303\263w\0homilet\303\263w\0homiliarzy\0homiliarz\303\263w\0homilist\303\263w\0homofob\303\263w\0"
    "homoseksualist\303\263w\0honiara\305\204czyk\303\263w\0honiarczyk\303\263w\0honolulczyk\303\263w\0honwed\303\263w\0hoplit\303\263w\0hopowc\303\263w\0hospitant\303\263w\0"
    "hospodar\303\263w\0hospodyn\303\263w\0hotelarzy\0hotentot\303\263w\0housto\305\204czyk\303\263w\0ho\305\202downik\303\263w\0hrabi\0hrabicz\303\263w\0"
    "hrabi\303\263w\0hubalczyk\303\263w\0hucpiarzy\0hugenot\303\263w\0hugonot\303\263w\0hulajdusz\0hulajdusz\303\263w\0hulak\303\263w\0"
    "humanior\303\263w\0humanist\303\263w\0humanitaryst\303\263w\0humanizator\303\263w\0humanoid\303\263w\0humbugist\303\263w\0humoryst\303\263w\0hungaryst\303\263w\0"
    "hunhuz\303\263w\0hunter\303\263w\0hunwejbin\303\263w\0huraoptymist\303\263w\0hurapatriot\303\263w\0hurraoptymist\303\263w\0hurrapatriot\303\263w\0hurtownik\303\263w\0"
    "husarzy\0husarz\303\263w\0husar\303\263w\0husyt\303\263w\0hutnik\303\263w\0huzar\303\263w\0hydraulik\303\263w\0hydroakustyk\303\263w\0"
    "hydrobiolog\303\263w\0hydroenergetyk\303\263w\0hydrofob\303\263w\0hydrogeolog\303\263w\0hydrografik\303\263w\0hydrograf\303\263w\0hydrolog\303\263w\0hydromechanik\303\263w\0"
    "hydrometeorolog\303\263w\0hydronimik\303\263w\0hydropat\303\263w\0hydrotechnik\303\263w\0hydroterapeut\303\263w\0hylopatolog\303\263w\0hymnolog\303\263w\0ibadyt\303\263w\0"
    "ibeelowc\303\263w\0iberyst\303\263w\0iblowc\303\263w\0iceboardzist\303\263w\0icesurfer\303\263w\0ichmo\305\233\304\207pan\303\263w\0ichnofosyli\303\263w\0ichnolog\303\263w\0"
    "ichtiobiolog\303\263w\0ichtiofag\303\263w\0ichtiolog\303\263w\0ichtioparazytolog\303\263w\0ichtiopatolog\303\263w\0idealist\303\263w\0idea\305\202\303\263w\0ideolog\303\263w\0"
    "ideowc\303\263w\0idiot\303\263w\0idyllik\303\263w\0idyllist\303\263w\0igielnik\303\263w\0ignorant\303\263w\0igumen\303\263w\0ihumen\303\263w\0"
    "ikonoburc\303\263w\0ikonoduli\0ikonodul\303\263w\0ikonograf\303\263w\0ikonoklast\303\263w\0ikonolog\303\263w\0illiterat\303\263w\0ilot\303\263w\0"
    "iluminator\303\263w\0iluminat\303\263w\0iluminist\303\263w\0ilustrator\303\263w\0iluzjonist\303\263w\0imaginist\303\263w\0imagist\303\263w\0imamit\303\263w\0"
    "imam\303\263w\0ima\305\274ynist\303\263w\0imiennik\303\263w\0imigrant\303\263w\0imitator\303\263w\0immobili\303\263w\0immoralist\303\263w\0immorteli\303\263w\0"
    "immunobiolog\303\263w\0immunochemik\303\263w\0immunolog\303\263w\0impediment\303\263w\0impedyment\303\263w\0imperator\303\263w\0imperfect\303\263w\0imperialist\303\263w\0"
    "impertynent\303\263w\0impetyk\303\263w\0imponderabili\303\263w\0importer\303\263w\0impostor\303\263w\0impotent\303\263w\0impregnator\303\263w\0impresjonist\303\263w\0"
    "impresor\303\263w\0improperi\303\263w\0improwizator\303\263w\0im\304\207pan\303\263w\0incompatibili\303\263w\0indagator\303\263w\0independent\303\263w\0indeterminist\303\263w\0"
    "indianist\303\263w\0india\305\204c\303\263w\0indigitament\303\263w\0indoeuropeist\303\263w\0indoiranist\303\263w\0indoktryner\303\263w\0indolent\303\263w\0indolog\303\263w\0"
    "indosant\303\263w\0indosat\303\263w\0indun\303\263w\0indygenat\303\263w\0indygen\303\263w\0indywidualist\303\263w\0inedit\303\263w\0infamis\303\263w\0"
    "infanterzyst\303\263w\0infant\303\263w\0infiltrator\303\263w\0infonaut\303\263w\0informator\303\263w\0informatyk\303\263w\0informelist\303\263w\0informelowc\303\263w\0"
    "infotechnik\303\263w\0infu\305\202at\303\263w\0ingerent\303\263w\0inicjator\303\263w\0inicjodawc\303\263w\0inkasent\303\263w\0inker\303\263w\0inkompatibili\303\263w\0"
    "inkompatybilist\303\263w\0inkrustator\303\263w\0inkwizytor\303\263w\0ink\303\263w\0innoplemie\305\204c\303\263w\0innowator\303\263w\0innowierc\303\263w\0inscenizator\303\263w\0"
    "inseminator\303\263w\0insider\303\263w\0inspektor\303\263w\0inspicjent\303\263w\0inspirator\303\263w\0instalator\303\263w\0instruktarzy\0instruktor\303\263w\0"
    "instrumentalist\303\263w\0instrumentator\303\263w\0instygator\303\263w\0insulinobiorc\303\263w\0insulinowc\303\263w\0insurgent\303\263w\0insynuator\303\263w\0integracjonist\303\263w\0"
    "integralist\303\263w\0integryst\303\263w\0intelektualist\303\263w\0inteligent\303\263w\0intendent\303\263w\0interakcjonist\303\263w\0interesant\303\263w\0interkalari\303\263w\0"
    "interlokutor\303\263w\0internacjonalist\303\263w\0internacjona\305\202\303\263w\0internatowc\303\263w\0internaut\303\263w\0internetoholik\303\263w\0internetowc\303\263w\0internist\303\263w\0"
    "interpelant\303\263w\0interpelator\303\263w\0interpretator\303\263w\0interreks\303\263w\0interrex\303\263w\0interwencjonist\303\263w\0interwenient\303\263w\0interwent\303\263w\0"
    "intestator\303\263w\0intestat\303\263w\0introligator\303\263w\0introspekcjonist\303\263w\0introwertyk\303\263w\0intruz\303\263w\0intrygant\303\263w\0intuicjonist\303\263w\0"
    "intymist\303\263w\0inwalid\303\263w\0inwentaryzator\303\263w\0inwentarzy\0inwentarz\303\263w\0inwestor\303\263w\0inwigilator\303\263w\0in\305\274ynier\303\263w\0"
    "iranist\303\263w\0iranolog\303\263w\0ircownik\303\263w\0irenist\303\263w\0ironist\303\263w\0irracjonalist\303\263w\0irredentyst\303\263w\0irydolog\303\263w\0"
    "islamabadczyk\303\263w\0islamist\303\263w\0ismailit\303\263w\0ist\303\263w\0iszutinowc\303\263w\0italianist\303\263w\0italia\305\204c\303\263w\0italik\0"
    "italik\303\263w\0italogrek\303\263w\0izmaelit\303\263w\0izmailit\303\263w\0izolacjonist\303\263w\0izolarzy\0izolarz\303\263w\0izoler\303\263w\0"
    "izraelit\303\263w\0izydi\303\263w\0jahwist\303\263w\0jajarzy\0jajarz\303\263w\0jajcarzy\0jajcarz\303\263w\0jakobin\303\263w\0"
    "jakobit\303\263w\0jako\305\233ciowc\303\263w\0jaksz\303\263w\0jakuz\0jakuz\303\263w\0jambograf\303\263w\0jamusukryjczyk\303\263w\0janczar\303\263w\0"
    "jankes\303\263w\0janosik\303\263w\0jansenist\303\263w\0japiszon\303\263w\0japonist\303\263w\0japonolog\303\263w\0japo\305\204c\303\263w\0japs\303\263w\0"
    "jare\305\204czyk\303\263w\0jarl\303\263w\0jarmarcznik\303\263w\0jarzyniarzy\0jarzyniarz\303\263w\0jaskiniowc\303\263w\0jaskrawo\305\233ciomierzy\0jatrochemik\303\263w\0"
    "jaundejczyk\303\263w\0jawnogrzesznik\303\263w\0jazgarzy\0jazgarz\303\263w\0jazyd\303\263w\0jazzfan\303\263w\0jazzist\303\263w\0jazzman\303\263w\0"
    "ja\305\202mu\305\274nik\303\263w\0ja\305\202op\0ja\305\202op\303\263w\0ja\305\233niepan\303\263w\0jebak\0jebak\303\263w\0jedenastoklasist\303\263w\0jedermann\303\263w\0"
    "jederman\303\263w\0jednokom\303\263rkowc\303\263w\0jednoroczniak\303\263w\0jednow\305\202adc\303\263w\0jedynak\303\263w\0jedynow\305\202adc\303\263w\0jegier\303\263w\0jehowit\303\263w\0"
    "jehow\303\263w\0jeliciarzy\0jeliciarz\303\263w\0jelonkali\303\263w\0jenajczyk\303\263w\0jenera\305\202\303\263w\0jerozolimczyk\303\263w\0jerycho\305\204czyk\303\263w\0"
    "jespan\303\263w\0jeziorowc\303\263w\0jezuit\303\263w\0jezyd\303\263w\0je\305\202op\0je\305\202op\303\263w\0je\305\204c\303\263w\0je\305\233pan\303\263w\0"
    "je\305\274ozwierzy\0joannit\303\263w\0jog\0jogaczar\303\263w\0jogger\303\263w\0jogin\303\263w\0jog\303\263w\0johannesburczyk\303\263w\0"
    "jokohamczyk\303\263w\0jokulator\303\263w\0jowialist\303\263w\0jo\305\202op\0jo\305\202op\303\263w\0jubilat\303\263w\0jubiler\303\263w\0juch\0"
    "juch\303\263w\0judaic\303\263w\0judaik\303\263w\0judaist\303\263w\0judaizant\303\263w\0judofob\303\263w\0judok\303\263w\0judowc\303\263w\0"
    "jugos\305\202owianist\303\263w\0juhas\303\263w\0jumper\303\263w\0junak\303\263w\0jung\303\263w\0junior\303\263w\0jurgieltnik\303\263w\0juror\303\263w\0"
    "juryskonsultant\303\263w\0juryskonsult\303\263w\0juryst\303\263w\0justier\303\263w\0justycjalist\303\263w\0jutt\303\263w\0juwenali\303\263w\0juwenili\303\263w\0"
    "j\303\263zefit\303\263w\0j\304\205drowc\303\263w\0j\304\205ka\305\202\0j\304\205ka\305\202\303\263w\0j\304\231czydusz\0j\304\231czydusz\303\263w\0j\304\231zykowc\303\263w\0j\304\231zykoznawc\303\263w\0"
    "kabalarzy\0kabalist\303\263w\0kabareciarzy\0kabarecist\303\263w\0kabaretolog\303\263w\0kabinowc\303\263w\0kablarzy\0kablownik\303\263w\0"
    "kabotyn\303\263w\0kabulczyk\303\263w\0kacerzy\0kacerz\303\263w\0kacetowc\303\263w\0kachektyk\303\263w\0kacownik\303\263w\0kacyk\303\263w\0"
    "kaczkarzy\0kadaryt\303\263w\0kadet\303\263w\0kadrowc\303\263w\0kadyksyjczyk\303\263w\0kad\305\202ubowc\303\263w\0kaemist\303\263w\0kaesiak\303\263w\0"
    "kafarnik\303\263w\0kafarzyst\303\263w\0kafejkarzy\0kafelkarzy\0kafir\303\263w\0kaflarzy\0kagan\303\263w\0kagebist\303\263w\0"
    "kagiebist\303\263w\0kagulard\303\263w\0kahun\303\263w\0kaid\303\263w\0kainit\303\263w\0kairczyk\303\263w\0kaiser\303\263w\0kajakarzy\0"
    "kajakowc\303\263w\0kajdaniarzy\0kaje\305\204czyk\303\263w\0kajmakam\303\263w\0kajmakan\303\263w\0kajzer\303\263w\0kakograf\303\263w\0kaktusiarzy\0"
    "kalamburzyst\303\263w\0kalefaktor\303\263w\0kalek\0kalek\303\263w\0kalendarzy\0kalendarz\303\263w\0kaleta\305\204czyk\303\263w\0kaletnik\303\263w\0"
    "kalibromierzy\0kalifaktor\303\263w\0kalif\303\263w\0kaligrafist\303\263w\0kaligraf\303\263w\0kalikancist\303\263w\0kalikant\303\263w\0kalikator\303\263w\0"
    "kalikstyn\303\263w\0kaliningradczyk\303\263w\0kalkulator\303\263w\0kalkutyjczyk\303\263w\0kalumniator\303\263w\0kalwinist\303\263w\0kalwin\303\263w\0kamasznik\303\263w\0"
    "kamedu\305\202\303\263w\0kameralist\303\263w\0kamerdyner\303\263w\0kamerher\303\263w\0kamerling\303\263w\0kamerzyst\303\263w\0kamieniarzy\0kamienicznik\303\263w\0"
    "kamiennik\303\263w\0kamizard\303\263w\0kamizelkarzy\0kamorryst\303\263w\0kamoryst\303\263w\0kampalczyk\303\263w\0kamrat\303\263w\0kanadyjkarzy\0"
    "kanafarzy\0kanalarzy\0kanalarz\303\263w\0kanalizator\303\263w\0kanaparzy\0kanapowc\303\263w\0kanberyjczyk\303\263w\0kancelist\303\263w\0"
    "kanciarzy\0kancjonarzy\0kancjonarz\303\263w\0kanclerzy\0kandydat\303\263w\0kane\305\204czyk\303\263w\0kanonier\303\263w\0kanonik\303\263w\0"
    "kanonist\303\263w\0kanterberyjczyk\303\263w\0kantonist\303\263w\0kantorowc\303\263w\0kantorzyst\303\263w\0kantor\303\263w\0kantownik\303\263w\0kanto\305\204czyk\303\263w\0"
    "kantyniarzy\0kantyniarz\303\263w\0kantyst\303\263w\0kaodaist\303\263w\0kaowc\303\263w\0kapeador\303\263w\0kapeenowc\303\263w\0kapelan\303\263w\0"
    "kapelmistrz\303\263w\0kapelusznik\303\263w\0kapepowc\303\263w\0kaperownik\303\263w\0kapist\303\263w\0kapitalist\303\263w\0kapitan\303\263w\0kapitulant\303\263w\0"
    "kapitularzy\0kaplerzy\0kapry\305\233nik\303\263w\0kapslarzy\0kapsztadczyk\303\263w\0kapua\305\204czyk\303\263w\0kapucyn\303\263w\0kap\305\202an\303\263w\0"
    "karabinier\303\263w\0karacist\303\263w\0karagandczyk\303\263w\0karaim\303\263w\0karait\303\263w\0karakasczyk\303\263w\0karakasyjczyk\303\263w\0karakaszczyk\303\263w\0"
    "karatek\0karatek\303\263w\0karawaniarzy\0karawaningowc\303\263w\0karbikomierzy\0karbinkomierzy\0karbonizator\303\263w\0karbownik\303\263w\0"
    "karciarzy\0karczmarzy\0karczownik\303\263w\0kardiak\303\263w\0kardifczyk\303\263w\0kardiochirurg\303\263w\0kardiolog\303\263w\0kardiomiopat\303\263w\0"
    "kardyna\305\202\303\263w\0kariok\0kariok\303\263w\0kariolog\303\263w\0karlist\303\263w\0karmazyn\303\263w\0karmelarzy\0karmelarz\303\263w\0"
    "karmelit\303\263w\0karnik\303\263w\0karnist\303\263w\0karownik\303\263w\0karpiniarzy\0kartelowc\303\263w\0kartezjanist\303\263w\0kartingowc\303\263w\0"
    "kartoflarzy\0kartograf\303\263w\0kartomant\303\263w\0kartoznawc\303\263w\0kartuz\303\263w\0karuzelarzy\0karykaturzyst\303\263w\0kasanow\303\263w\0"
    "kasiarzy\0kasiarz\303\263w\0kasjer\303\263w\0kaskader\303\263w\0kaskadier\303\263w\0kassat\0kassat\303\263w\0kastrator\303\263w\0"
    "kastrat\303\263w\0kasztelanic\303\263w\0kasztelan\303\263w\0katabas\303\263w\0katafrakt\0katafrakt\303\263w\0kataleptyk\303\263w\0katamit\303\263w\0"
    "katapulcist\303\263w\0kataryniarzy\0katar\303\263w\0katastrofist\303\263w\0katatonik\303\263w\0katechet\303\263w\0katechist\303\263w\0katechumen\303\263w\0"
    "katmandua\305\204czyk\303\263w\0katolikos\303\263w\0katolik\303\263w\0katon\303\263w\0kator\305\274nik\303\263w\0kat\303\263w\0kauzalist\303\263w\0kauzyperd\303\263w\0"
    "kawalarzy\0kawalerzyst\303\263w\0kawaler\303\263w\0kawas\303\263w\0kawiarzy\0kazamat\0kazamat\303\263w\0kaza\305\204czyk\303\263w\0"
    "kazetempowc\303\263w\0kazirodc\303\263w\0kazirod\305\272c\303\263w\0kaznodziej\303\263w\0kazuist\303\263w\0ka\305\202amarzy\0ka\305\202asznikow\303\263w\0ka\305\202g\303\263w\0"
    "ka\305\202muk\303\263w\0kedyw\303\263w\0kelner\303\263w\0kemalist\303\263w\0kempingowc\303\263w\0kendok\303\263w\0kesoniarzy\0keyboardzist\303\263w\0"
    "keynesist\303\263w\0kibucnik\303\263w\0kiciarzy\0kickbokser\303\263w\0kiczarzy\0kidnaper\303\263w\0kielichowc\303\263w\0kierowc\303\263w\0"
    "kierownik\303\263w\0kieszonkowc\303\263w\0kigalijczyk\303\263w\0kiler\303\263w\0kilimiarzy\0kilimkarzy\0killer\303\263w\0kiloamperomierzy\0"
    "kiloamperomierz\303\263w\0kilowatomierzy\0kilowatomierz\303\263w\0kilowoltomierzy\0kilowoltomierz\303\263w\0kilo\305\204czyk\303\263w\0kinezyterapeut\303\263w\0kingsto\305\204czyk\303\263w\0"
    "kiniarzy\0kinomaniak\303\263w\0kinoman\303\263w\0kinomechanik\303\263w\0kinooperator\303\263w\0kinotechnik\303\263w\0kinowc\303\263w\0kinszasyjczyk\303\263w\0"
    "kioskarzy\0kiper\303\263w\0kirasjer\303\263w\0kitajc\303\263w\0kitarzyst\303\263w\0klakier\303\263w\0klaps\0klapser\303\263w\0"
    "klaps\303\263w\0klaretyn\303\263w\0klark\303\263w\0klarnecist\303\263w\0klasycyst\303\263w\0klasyfikator\303\263w\0klasyk\303\263w\0klaun\303\263w\0"
    "klawesynist\303\263w\0klawikordzist\303\263w\0klawiszowc\303\263w\0klech\0klech\303\263w\0kleft\303\263w\0klejarzy\0klejarz\303\263w\0"
    "kleparzy\0klepkarzy\0klepk\303\263w\0kleptoman\303\263w\0klerk\303\263w\0kleruch\303\263w\0klerykalist\303\263w\0kleryka\305\202\303\263w\0"
    "kleryk\303\263w\0klezmer\303\263w\0klient\303\263w\0klikowc\303\263w\0klimatolog\303\263w\0klinicyst\303\263w\0kloszard\303\263w\0klown\303\263w\0"
    "klubist\303\263w\0klubman\303\263w\0klubowc\303\263w\0klucznik\303\263w\0kmdr\303\263w\0kmdt\303\263w\0kmotr\303\263w\0knajak\303\263w\0"
    "knajpiarzy\0knajpiarz\303\263w\0knecht\303\263w\0knickerbocker\303\263w\0knidi\303\263w\0koadiutor\303\263w\0koalicjant\303\263w\0koalicjonist\303\263w\0"
    "kobieciarzy\0kobijczyk\303\263w\0kobziarzy\0kochanovian\303\263w\0kociarzy\0kocin\0kocin\303\263w\0koczownik\303\263w\0"
    "kodyfikator\303\263w\0koedytor\303\263w\0koeficjent\303\263w\0kofeinist\303\263w\0kognat\303\263w\0kognitywist\303\263w\0kohabitant\303\263w\0kokainist\303\263w\0"
    "kokiet\303\263w\0kokilarzy\0koks\0kokser\303\263w\0koksiarzy\0koksochemik\303\263w\0koksownik\303\263w\0koks\303\263w\0"
    "kok\303\263w\0kolaboracjonist\303\263w\0kolaborant\303\263w\0kolaborator\303\263w\0kolarzy\0kolator\303\263w\0kolaudant\303\263w\0kolegiat\303\263w\0"
    "kolejarzy\0kolekcjoner\303\263w\0kolektane\303\263w\0kolektor\303\263w\0kolektywist\303\263w\0kolesowc\303\263w\0kole\305\274k\303\263w\0koligat\303\263w\0"
    "kolokator\303\263w\0kolombijczyk\303\263w\0kolonialist\303\263w\0kolonist\303\263w\0kolonizator\303\263w\0kolon\303\263w\0kolored\303\263w\0koloryst\303\263w\0"
    "koloryzator\303\263w\0kolo\305\204czyk\303\263w\0kolporter\303\263w\0kolumb\303\263w\0kol\304\231dnik\303\263w\0komandor\303\263w\0komandos\303\263w\0komandytor\303\263w\0"
    "komask\303\263w\0kombajner\303\263w\0kombajnist\303\263w\0kombatant\303\263w\0kombinator\303\263w\0komediant\303\263w\0komediopisarzy\0komediopisarz\303\263w\0"
    "komendant\303\263w\0komentarzy\0komentator\303\263w\0komes\303\263w\0komicj\303\263w\0komiksiarzy\0komiksowc\303\263w\0komik\303\263w\0"
    "komiliton\303\263w\0kominiarzy\0komisant\303\263w\0komisarzy\0komisarz\303\263w\0komisjoner\303\263w\0komitent\303\263w\0komiwoja\305\274er\303\263w\0"
    "kommiliton\303\263w\0komodor\303\263w\0komornik\303\263w\0kompanion\303\263w\0kompan\303\263w\0komparatyst\303\263w\0kompars\303\263w\0kompatriot\303\263w\0"
    "kompilator\303\263w\0kompleksiarzy\0komplemenciarzy\0komplemenciarz\303\263w\0komplemencist\303\263w\0kompletator\303\263w\0kompociarzy\0kompozytor\303\263w\0"
    "komprador\303\263w\0kompromisowc\303\263w\0kompromist\303\263w\0komputerowc\303\263w\0komsomolc\303\263w\0komtur\303\263w\0komunalist\303\263w\0komunard\303\263w\0"
    "komunikant\303\263w\0komunist\303\263w\0komunizator\303\263w\0kom\303\263rkowc\303\263w\0konakryjczyk\303\263w\0koncelebrans\303\263w\0koncelebrant\303\263w\0konceptualist\303\263w\0"
    "konceptyst\303\263w\0koncertant\303\263w\0koncertmistrz\303\263w\0koncerzy\0koncerz\303\263w\0koncesjobiorc\303\263w\0koncesjodawc\303\263w\0koncholog\303\263w\0"
    "koncyliaryst\303\263w\0koncypient\303\263w\0kondolent\303\263w\0kondotier\303\263w\0konduktor\303\263w\0koneser\303\263w\0konetabli\0konetabl\303\263w\0"
    "konfederat\303\263w\0konfekcjoner\303\263w\0konferansjer\303\263w\0konfident\303\263w\0konfirmant\303\263w\0konformist\303\263w\0konfucjanist\303\263w\0kongregacjonalist\303\263w\0"
    "kongregacjonist\303\263w\0kongresist\303\263w\0kongresman\303\263w\0kongresmen\303\263w\0koniarzy\0konin\0konin\303\263w\0koniuch\303\263w\0"
    "koniunkturalist\303\263w\0konklawist\303\263w\0konkretyst\303\263w\0konkubent\303\263w\0konkubin\303\263w\0konkurent\303\263w\0konkursist\303\263w\0konkwistador\303\263w\0"
    "konowa\305\202\303\263w\0konradyst\303\263w\0konsekrator\303\263w\0konserwator\303\263w\0konserwatyst\303\263w\0konsjer\305\274\303\263w\0konskrypcjonist\303\263w\0konsolowc\303\263w\0"
    "konsorcjant\303\263w\0konspirant\303\263w\0konspirator\303\263w\0konstabli\0konstabl\303\263w\0konstantynopolita\305\204czyk\303\263w\0konstruktor\303\263w\0konstruktywist\303\263w\0"
    "konstytucjonalist\303\263w\0konsulent\303\263w\0konsultant\303\263w\0konsul\303\263w\0konsument\303\263w\0konsumeryst\303\263w\0konsumpcjonist\303\263w\0konsygnant\303\263w\0"
    "konsyliarzy\0konsyliarz\303\263w\0konsystorzy\0kontemplator\303\263w\0kontestator\303\263w\0kontorsjonist\303\263w\0kontor\303\263w\0kontrabandzist\303\263w\0"
    "kontrabasist\303\263w\0kontradmira\305\202\303\263w\0kontrahent\303\263w\0kontraktowc\303\263w\0kontrapunkcist\303\263w\0kontratenor\303\263w\0kontrkandydat\303\263w\0kontrmanifestant\303\263w\0"
    "kontroler\303\263w\0kontrowersist\303\263w\0kontrpartner\303\263w\0kontrrewolucjonist\303\263w\0kontrwynalazc\303\263w\0kontrwywiadowc\303\263w\0kontrybutor\303\263w\0kontuszowc\303\263w\0"
    "kontynuator\303\263w\0kontyst\303\263w\0konwencjonalist\303\263w\0konwers\303\263w\0konwertyt\303\263w\0konwiktor\303\263w\0konwisarzy\0konwisarz\303\263w\0"
    "konwojent\303\263w\0koopaker\303\263w\0kooperant\303\263w\0kooperator\303\263w\0kooperatyst\303\263w\0koordynator\303\263w\0kopernikanist\303\263w\0kopernikan\303\263w\0"
    "kopernikian\303\263w\0kopernikolog\303\263w\0kopiarzy\0kopiarz\303\263w\0kopijnik\303\263w\0kopist\303\263w\0koproducent\303\263w\0kopulant\303\263w\0"
    "kopyrajter\303\263w\0kopytnik\303\263w\0koranist\303\263w\0kordelier\303\263w\0koreanist\303\263w\0koreferent\303\263w\0koregent\303\263w\0korektor\303\263w\0"
    "korepetytant\303\263w\0korepetytor\303\263w\0korespondent\303\263w\0kornak\303\263w\0kornecist\303\263w\0kornet\303\263w\0koronat\303\263w\0koroner\303\263w\0"
    "koroniarzy\0koronkarzy\0koroplastyk\303\263w\0kororczyk\303\263w\0korowc\303\263w\0korporacjonist\303\263w\0korporant\303\263w\0korsarzy\0"
    "kortezan\303\263w\0korupcjonist\303\263w\0korybant\303\263w\0koryntczyk\303\263w\0koryntyjczyk\303\263w\0korytarzy\0korzenioplastyk\303\263w\0korzennik\303\263w\0"
    "korzonkowc\303\263w\0kosarzy\0kosiarzy\0kosiarz\303\263w\0kosmetolog\303\263w\0kosmetyk\303\263w\0kosmit\303\263w\0kosmobiolog\303\263w\0"
    "kosmochemik\303\263w\0kosmofizyk\303\263w\0kosmograf\303\263w\0kosmolog\303\263w\0kosmonaut\303\263w\0kosmopolit\303\263w\0koster\0koster\303\263w\0"
    "kostiumer\303\263w\0kostiumograf\303\263w\0kostiumolog\303\263w\0kostiumowc\303\263w\0kostkarzy\0kostkarz\303\263w\0kosynier\303\263w\0koszaliniak\303\263w\0"
    "kosztorysant\303\263w\0kosztorysiarzy\0kosztorysowc\303\263w\0koszularzy\0koszularz\303\263w\0koszykarzy\0kotlarzy\0kotlarz\303\263w\0"
    "kotlist\303\263w\0kotoniarzy\0kotoniarz\303\263w\0kotuchn\303\263w\0kotwicznik\303\263w\0kot\305\202omierzy\0kot\305\202omierz\303\263w\0kozak\303\263w\0"
    "kozer\303\263w\0koziarzy\0koziarz\303\263w\0ko\305\202cho\305\272nik\303\263w\0ko\305\202nierzy\0ko\305\202tryniarzy\0ko\305\202tun\303\263w\0ko\305\233biarzy\0"
    "ko\305\233biarz\303\263w\0ko\305\233ciuszkowc\303\263w\0ko\305\233larzy\0ko\305\233lawc\303\263w\0ko\305\233nik\303\263w\0ko\305\272larzy\0ko\305\274uszkarzy\0ko\305\274uszkarz\303\263w\0"
    "ko\305\274usznik\303\263w\0kpiarzy\0kpinkarzy\0kpinkarz\303\263w\0krajobrazist\303\263w\0krajowc\303\263w\0krajoznawc\303\263w\0krakauer\303\263w\0"
    "kraker\303\263w\0krakowiak\303\263w\0krakus\303\263w\0kramarzy\0kraniolog\303\263w\0krasnoarmiejc\303\263w\0krasom\303\263wc\303\263w\0kratkowc\303\263w\0"
    "kraulist\303\263w\0krawaciarzy\0krawc\303\263w\0kreacjonist\303\263w\0kreator\303\263w\0kredencerzy\0kredencerz\303\263w\0kredytobiorc\303\263w\0"
    "kredytodawc\303\263w\0kredytor\303\263w\0krematorzyst\303\263w\0kremator\303\263w\0kremlinolog\303\263w\0krenolog\303\263w\0kresovian\303\263w\0kresowc\303\263w\0"
    "kresowiak\303\263w\0kretyn\303\263w\0krewniak\303\263w\0krezus\303\263w\0kre\305\233larzy\0kre\305\233larz\303\263w\0kriobiolog\303\263w\0kriochirurg\303\263w\0"
    "kriofizyk\303\263w\0kriolog\303\263w\0kriotechnik\303\263w\0krioterapeut\303\263w\0krisznait\303\263w\0krisznowc\303\263w\0krochmalarzy\0krokomierzy\0"
    "kromanio\305\204czyk\303\263w\0kronikarzy\0kronikarz\303\263w\0kronprinc\303\263w\0kronprinz\303\263w\0kropierzy\0kropierz\303\263w\0kroplomierzy\0"
    "kroplomierz\303\263w\0krosowc\303\263w\0krowiarzy\0krowiarz\303\263w\0kro\305\233niarzy\0kro\305\233niarz\303\263w\0krucierzy\0krucyfer\303\263w\0"
    "kruk\303\263w\0krupier\303\263w\0krupnik\303\263w\0krwiodawc\303\263w\0krwiopijc\303\263w\0krwio\305\274erc\303\263w\0kryminalistyk\303\263w\0kryminalist\303\263w\0"
    "kryminolog\303\263w\0kryptofaszyst\303\263w\0kryptograf\303\263w\0kryptokomunist\303\263w\0kryptolog\303\263w\0krystalograf\303\263w\0krysznait\303\263w\0krysznowc\303\263w\0"
    "krytykant\303\263w\0krytyk\303\263w\0krzyka\305\202\0krzyka\305\202\303\263w\0krzywomierzy\0krzywomierz\303\263w\0krzywoprzysi\304\231zc\303\263w\0krzy\305\274owc\303\263w\0"
    "kr\303\263li\0kr\303\263lik\303\263w\0kr\303\263lob\303\263jc\303\263w\0kr\303\263l\303\263w\0kr\303\263tkodystansowc\303\263w\0kr\303\263tkofalowc\303\263w\0kr\303\263tkog\305\202owc\303\263w\0kr\303\263tkometra\305\274owc\303\263w\0"
    "kr\303\263tkometra\305\274yst\303\263w\0kr\304\205\305\274eniowc\303\263w\0kr\304\231garzy\0kr\304\231glarzy\0kr\304\231tarzy\0ksenofob\303\263w\0ksi\304\231garzy\0ksi\304\231goznawc\303\263w\0"
    "ksi\304\231\305\274yk\303\263w\0ksi\304\231\305\274yn\0ksi\304\231\305\274yn\303\263w\0ksylofonist\303\263w\0ksylograf\303\263w\0kszatrij\303\263w\0kubaniarzy\0kubist\303\263w\0"
    "kubofuturyst\303\263w\0kucharzy\0kucharz\303\263w\0kuchcik\303\263w\0kuchmistrz\303\263w\0kucht\0kucht\303\263w\0kuczer\303\263w\0"
    "kuglarzy\0kuglarz\303\263w\0kugler\303\263w\0kuk\303\263w\0kulawc\303\263w\0kulinari\303\263w\0kulisjer\303\263w\0kulis\303\263w\0"
    "kulomiot\303\263w\0kulowc\303\263w\0kulturolog\303\263w\0kulturoznawc\303\263w\0kulturtreger\303\263w\0kulturtregier\303\263w\0kulturyst\303\263w\0kultyst\303\263w\0"
    "kundman\303\263w\0kunigas\303\263w\0kunktator\303\263w\0kunsztmistrz\303\263w\0kupczyk\303\263w\0kupc\303\263w\0kuplecist\303\263w\0kupler\303\263w\0"
    "kurator\303\263w\0kurczatow\303\263w\0kurfirst\303\263w\0kurialist\303\263w\0kurier\303\263w\0kurnikowc\303\263w\0kuropatwiarzy\0kursant\303\263w\0"
    "kursist\303\263w\0kursomierzy\0kursor\303\263w\0kuruc\303\263w\0kurwiarzy\0kurwiarz\303\263w\0kurz\303\263w\0kusznik\303\263w\0"
    "kutafon\303\263w\0kuternog\303\263w\0kutw\0kutw\303\263w\0kuwejtczyk\303\263w\0kuziennik\303\263w\0kuzyn\303\263w\0ku\305\202ak\303\263w\0"
    "ku\305\233nierzy\0ku\305\233nierz\303\263w\0kwadrygant\303\263w\0kwadrygowc\303\263w\0kwalifikator\303\263w\0kwartecist\303\263w\0kwarteron\303\263w\0kwasiarzy\0"
    "kwasiarz\303\263w\0kwasomierzy\0kwasomierz\303\263w\0kwasorytnik\303\263w\0kwatermistrz\303\263w\0kwaterobiorc\303\263w\0kwaterodawc\303\263w\0kwerendarzy\0"
    "kwerulant\303\263w\0kwestarzy\0kwestarz\303\263w\0kwestor\303\263w\0kwiaciarzy\0kwieciarzy\0kwietyst\303\263w\0kwiryt\303\263w\0"
    "kynolog\303\263w\0kyrios\303\263w\0k\303\263\305\202kowc\303\263w\0k\304\205tomierzy\0k\304\205tomierz\303\263w\0k\305\202amc\303\263w\0k\305\202usownik\303\263w\0k\305\202\303\263dkarzy\0"
    "k\305\202\303\263dkarz\303\263w\0k\305\202\303\263tliwc\303\263w\0k\305\202\303\263tnik\303\263w\0labelist\303\263w\0laborant\303\263w\0labourzyst\303\263w\0laburzyst\303\263w\0lagrowc\303\263w\0"
    "laicyzator\303\263w\0laik\303\263w\0lajkonik\303\263w\0lajzer\303\263w\0lakiernik\303\263w\0lakist\303\263w\0lalkarzy\0lalkarz\303\263w\0"
    "lalkowc\303\263w\0lam\0lamaist\303\263w\0lamait\303\263w\0lamer\303\263w\0lampiarzy\0lampiarz\303\263w\0lam\303\263w\0"
    "lancier\303\263w\0lancknecht\303\263w\0lanckoro\305\204czyk\303\263w\0landgraf\303\263w\0landlord\303\263w\0landrat\303\263w\0landszturmist\303\263w\0landweryst\303\263w\0"
    "landwerzyst\303\263w\0landw\303\263jt\303\263w\0lanist\303\263w\0lanser\303\263w\0lansjer\303\263w\0lapicyd\303\263w\0laponoid\303\263w\0laptopowc\303\263w\0"
    "larrikin\303\263w\0laryngolog\303\263w\0laskarzy\0laskarz\303\263w\0laskar\303\263w\0lassalczyk\303\263w\0lastrykarzy\0lastrykarz\303\263w\0"
    "latakijczyk\303\263w\0latarnik\303\263w\0latawc\303\263w\0latoperzy\0latopisarzy\0latopisarz\303\263w\0latopis\303\263w\0latyfundyst\303\263w\0"
    "latynist\303\263w\0latynizator\303\263w\0latynoamerykanist\303\263w\0laudator\303\263w\0laudyst\303\263w\0laureat\303\263w\0lawatarzy\0lawaterzy\0"
    "laweciarzy\0lawirant\303\263w\0lazaron\303\263w\0lazaryst\303\263w\0leader\303\263w\0leasingobiorc\303\263w\0leasingodawc\303\263w\0lechit\303\263w\0"
    "lefebryst\303\263w\0lefowc\303\263w\0legalist\303\263w\0legator\303\263w\0legat\303\263w\0legendziarzy\0legionist\303\263w\0legislator\303\263w\0"
    "legist\303\263w\0legitymist\303\263w\0lejarzy\0lejarz\303\263w\0lejbgwardzist\303\263w\0lejburzyst\303\263w\0lejtnant\303\263w\0lekarzy\0"
    "lekcjonarzy\0lekkoatlet\303\263w\0lekkomy\305\233lnik\303\263w\0lekoman\303\263w\0leksykograf\303\263w\0leksykolog\303\263w\0lektor\303\263w\0lektykarzy\0"
    "lektykarz\303\263w\0leman\303\263w\0leningradczyk\303\263w\0leninian\303\263w\0leninist\303\263w\0leninowc\303\263w\0leniwc\303\263w\0lennik\303\263w\0"
    "lepidopterolog\303\263w\0lepko\305\233ciomierzy\0lepko\305\233ciomierz\303\263w\0leprechaun\303\263w\0leptosomatyk\303\263w\0leptosom\303\263w\0leseferyst\303\263w\0leser\303\263w\0"
    "letniak\303\263w\0letnik\303\263w\0letryst\303\263w\0leutnant\303\263w\0lewak\303\263w\0leweller\303\263w\0lewicowc\303\263w\0lewit\303\263w\0"
    "le\305\233nik\303\263w\0lhasyjczyk\303\263w\0liberalist\303\263w\0liberali\303\263w\0libera\305\202\303\263w\0libertyn\303\263w\0liberyjczyk\303\263w\0librecist\303\263w\0"
    "librewilczyk\303\263w\0licealist\303\263w\0liceist\303\263w\0licencjat\303\263w\0licencjobiorc\303\263w\0licencjodawc\303\263w\0lichenolog\303\263w\0lichtarzy\0"
    "lichwiarzy\0licytant\303\263w\0licytator\303\263w\0liczarzy\0liczman\303\263w\0liczmen\303\263w\0liczykrup\0liczykrup\303\263w\0"
    "lider\303\263w\0lifer\303\263w\0ligowc\303\263w\0liktor\303\263w\0likwidator\303\263w\0liliput\303\263w\0lilongwejczyk\303\263w\0limakolog\303\263w\0"
    "limnolog\303\263w\0lingwist\303\263w\0liniowc\303\263w\0linotypist\303\263w\0lio\305\204czyk\303\263w\0lirnik\303\263w\0liryk\303\263w\0lisiur\0"
    "lisiur\303\263w\0lisodi\303\263w\0lisowczyk\303\263w\0lisze\305\204c\303\263w\0liszkarzy\0litaurzyst\303\263w\0literakowc\303\263w\0literaturoznawc\303\263w\0"
    "literat\303\263w\0liternik\303\263w\0litograf\303\263w\0litolog\303\263w\0lituanic\303\263w\0lituanik\303\263w\0lituanist\303\263w\0liturgist\303\263w\0"
    "litwak\303\263w\0liverpoolczyk\303\263w\0liwerant\303\263w\0lizbo\305\204czyk\303\263w\0lizingobiorc\303\263w\0lizus\303\263w\0li\305\233cio\305\274erc\303\263w\0lobambijczyk\303\263w\0"
    "lobbist\303\263w\0lobbyst\303\263w\0lodo\305\274u\305\274lowc\303\263w\0lodziarzy\0lodziarz\303\263w\0logicyst\303\263w\0logik\303\263w\0logistyk\303\263w\0"
    "logist\303\263w\0logi\303\263w\0logofet\303\263w\0logograf\303\263w\0logopatolog\303\263w\0logopat\303\263w\0logoped\303\263w\0logoterapeut\303\263w\0"
    "logotet\303\263w\0lojalist\303\263w\0lojolit\303\263w\0lokajczyk\303\263w\0lokalizator\303\263w\0lokarne\305\204czyk\303\263w\0lokator\303\263w\0lokat\303\263w\0"
    "lollard\303\263w\0lombardzist\303\263w\0lomejczyk\303\263w\0londy\305\204czyk\303\263w\0longinus\303\263w\0lord\303\263w\0loreta\305\204czyk\303\263w\0loser\303\263w\0"
    "losowc\303\263w\0lotniarzy\0lotnik\303\263w\0lowelas\303\263w\0loza\305\204czyk\303\263w\0luandczyk\303\263w\0lubard\303\263w\0lubie\305\274nik\303\263w\0"
    "lubla\305\204czyk\303\263w\0lubliniak\303\263w\0luddyst\303\263w\0luddyt\303\263w\0ludlow\303\263w\0ludob\303\263jc\303\263w\0ludoman\303\263w\0ludowc\303\263w\0"
    "ludoznawc\303\263w\0ludo\305\274erc\303\263w\0ludwisarzy\0ludwisarz\303\263w\0ludzisk\303\263w\0luetyk\303\263w\0luksemburczyk\303\263w\0luksomierzy\0"
    "luksomierz\303\263w\0luksorczyk\303\263w\0lumenomierzy\0lumenomierz\303\263w\0luminarzy\0luminarz\303\263w\0luminist\303\263w\0lunatyk\303\263w\0"
    "lunonaut\303\263w\0luperkali\303\263w\0lurker\303\263w\0lusakijczyk\303\263w\0lusterkarzy\0lusterkarz\303\263w\0lustrator\303\263w\0lustrzarzy\0"
    "lutniarzy\0lutniarz\303\263w\0lutnik\303\263w\0lutnist\303\263w\0lutownik\303\263w\0luxomierzy\0luzak\303\263w\0lwowiak\303\263w\0"
    "lyo\305\204czyk\303\263w\0l\304\231kowc\303\263w\0macant\303\263w\0macher\303\263w\0machist\303\263w\0machlarzy\0machomierzy\0machomierz\303\263w\0"
    "macoszk\303\263w\0madrasyjczyk\303\263w\0madrygalist\303\263w\0madrytczyk\303\263w\0mafios\303\263w\0magazynier\303\263w\0magdeburczyk\303\263w\0magik\303\263w\0"
    "magistrant\303\263w\0magistratus\303\263w\0magistrat\303\263w\0maglarzy\0maglarz\303\263w\0magnat\303\263w\0magnetofonoman\303\263w\0magnetyst\303\263w\0"
    "magnetyzer\303\263w\0mag\303\263w\0maharad\305\274\303\263w\0mahatman\303\263w\0mahatm\303\263w\0mahaut\303\263w\0mahdyst\303\263w\0majazaur\303\263w\0"
    "majorat\303\263w\0majordomus\303\263w\0majordom\303\263w\0major\303\263w\0majsterklepk\303\263w\0majstersinger\303\263w\0majsterzenger\303\263w\0majsterzinger\303\263w\0"
    "makaroniarzy\0makaroniarz\303\263w\0makaronist\303\263w\0makiawelist\303\263w\0makija\305\274yst\303\263w\0makkartyst\303\263w\0makler\303\263w\0makrobiotyk\303\263w\0"
    "makroekonomist\303\263w\0makroprojektant\303\263w\0makrosocjolog\303\263w\0makrot\303\263w\0maksymalist\303\263w\0makulaturowc\303\263w\0malabijczyk\303\263w\0malakolog\303\263w\0"
    "malakozoolog\303\263w\0malarzy\0malarzyn\0malarzyn\303\263w\0malborczyk\303\263w\0malc\303\263w\0malejczyk\303\263w\0malikit\303\263w\0"
    "malkontent\303\263w\0malta\305\204czyk\303\263w\0maltuzjanist\303\263w\0malwersant\303\263w\0mameluk\303\263w\0mamertyn\303\263w\0mammolog\303\263w\0mamonist\303\263w\0"
    "mamrot\303\263w\0manager\303\263w\0managua\305\204czyk\303\263w\0manamczyk\303\263w\0mandait\303\263w\0mandaryn\303\263w\0mandejczyk\303\263w\0mandolinist\303\263w\0"
    "mandolist\303\263w\0mandryt\303\263w\0manewrzyst\303\263w\0mangowc\303\263w\0manhatta\305\204czyk\303\263w\0maniak\303\263w\0manichejczyk\303\263w\0manicurzyst\303\263w\0"
    "manieryst\303\263w\0manierzyst\303\263w\0manifestant\303\263w\0manikiurzyst\303\263w\0manilczyk\303\263w\0manipulant\303\263w\0manipularzy\0manipulator\303\263w\0"
    "mannheimczyk\303\263w\0mansjonarzy\0mansjonarz\303\263w\0mantua\305\204czyk\303\263w\0mantyk\0mantyk\303\263w\0manualist\303\263w\0manufakturzyst\303\263w\0"
    "man\303\263w\0maoist\303\263w\0mapograf\303\263w\0mapoznawc\303\263w\0maputa\305\204czyk\303\263w\0marabut\303\263w\0maran\303\263w\0marato\305\204czyk\303\263w\0"
    "marburczyk\303\263w\0marchand\303\263w\0marchion\303\263w\0marcho\305\202t\303\263w\0marginali\303\263w\0margrabi\0margrabi\303\263w\0margraf\303\263w\0"
    "mariawit\303\263w\0marihuanist\303\263w\0marimbofonist\303\263w\0marinist\303\263w\0marionetkarzy\0markarzy\0markarz\303\263w\0marketingowc\303\263w\0"
    "markierant\303\263w\0markier\303\263w\0markietan\303\263w\0markiz\303\263w\0marksist\303\263w\0marmoryzator\303\263w\0marnotrawc\303\263w\0maronit\303\263w\0"
    "maron\303\263w\0marran\303\263w\0marsylczyk\303\263w\0marszand\303\263w\0martyrolog\303\263w\0marud\0maruder\303\263w\0marud\303\263w\0"
    "marymontczyk\303\263w\0marynarzy\0marynist\303\263w\0maryst\303\263w\0masa\305\274yst\303\263w\0maskatczyk\303\263w\0maskili\0maskil\303\263w\0"
    "masochist\303\263w\0mason\303\263w\0masoret\303\263w\0master\303\263w\0mastolog\303\263w\0maszer\303\263w\0maszop\303\263w\0masztalerzy\0"
    "masztalerz\303\263w\0maszynist\303\263w\0maszynkarzy\0maszynkarz\303\263w\0matador\303\263w\0matamor\303\263w\0matematyk\303\263w\0materialist\303\263w\0"
    "materia\305\202owc\303\263w\0materia\305\202oznawc\303\263w\0matkob\303\263jc\303\263w\0matronali\303\263w\0maturzyst\303\263w\0matuzalem\303\263w\0mat\303\263w\0maverick\303\263w\0"
    "mazdaist\303\263w\0mazdeist\303\263w\0mazep\0mazep\303\263w\0maziarzy\0maziarz\303\263w\0mazurzyst\303\263w\0ma\305\202olat\303\263w\0"
    "ma\305\202piarzy\0ma\305\202piarz\303\263w\0ma\305\202pozwierzy\0ma\305\204kut\303\263w\0ma\305\233larzy\0mbabanejczyk\303\263w\0meblarzy\0mecenas\303\263w\0"
    "mechanik\303\263w\0mechanist\303\263w\0mechanizator\303\263w\0mechanoskop\303\263w\0mechatronik\303\263w\0meches\303\263w\0medalier\303\263w\0medalist\303\263w\0"
    "mediabuyer\303\263w\0mediaplanner\303\263w\0mediator\303\263w\0mediewist\303\263w\0mediola\305\204czyk\303\263w\0medioznawc\303\263w\0medi\303\263w\0medykochirurg\303\263w\0"
    "medyk\303\263w\0medy\305\204czyk\303\263w\0megafonist\303\263w\0megagwiazdor\303\263w\0megaloman\303\263w\0megaomomierzy\0megaomomierz\303\263w\0megawatomierzy\0"
    "megomierzy\0megomierz\303\263w\0meistersinger\303\263w\0mekka\305\204czyk\303\263w\0melancholik\303\263w\0melchit\303\263w\0melepet\0melepet\303\263w\0"
    "meliniarzy\0meliniarz\303\263w\0meliorant\303\263w\0meliorator\303\263w\0melkit\303\263w\0melodeklamator\303\263w\0melodyk\303\263w\0melodyst\303\263w\0"
    "meloman\303\263w\0melorecytator\303\263w\0memej\0memej\303\263w\0memorabili\303\263w\0memoralist\303\263w\0memuaryst\303\263w\0menad\305\274er\303\263w\0"
    "mena\305\274er\303\263w\0mendelist\303\263w\0mendykant\303\263w\0mendyk\303\263w\0mened\305\274eryst\303\263w\0mened\305\274er\303\263w\0mener\303\263w\0mennonit\303\263w\0"
    "menonit\303\263w\0mentor\303\263w\0men\303\263w\0mercedyst\303\263w\0merchandiser\303\263w\0mereolog\303\263w\0merkantylist\303\263w\0mer\303\263w\0"
    "mesjanist\303\263w\0mesmeryst\303\263w\0messy\305\204czyk\303\263w\0mesy\305\204czyk\303\263w\0metafizyk\303\263w\0metaforyst\303\263w\0metaloplastyk\303\263w\0metalowc\303\263w\0"
    "metaloznawc\303\263w\0metalurg\303\263w\0metaniarzy\0metaniarz\303\263w\0metanomierzy\0metanomierz\303\263w\0metapsycholog\303\263w\0metazo\303\263w\0"
    "metek\303\263w\0meteopat\303\263w\0meteorolog\303\263w\0meteoropat\303\263w\0meteosatelit\303\263w\0metodolog\303\263w\0metodyk\303\263w\0metodyst\303\263w\0"
    "metojk\303\263w\0metrolog\303\263w\0metromierzy\0metropolit\303\263w\0metroseksualist\303\263w\0metrykant\303\263w\0metryst\303\263w\0metr\303\263w\0"
    "me\305\202amed\303\263w\0mgr\303\263w\0miastoburc\303\263w\0miastowc\303\263w\0michaelit\303\263w\0michalit\303\263w\0mickiewiczian\303\263w\0mickiewiczolog\303\263w\0"
    "miczman\303\263w\0miczurinist\303\263w\0miczurinowc\303\263w\0miechowit\303\263w\0miecznik\303\263w\0mieczownik\303\263w\0miednicomierzy\0miedziorytnik\303\263w\0"
    "miedziowc\303\263w\0miedziownik\303\263w\0mielarzy\0mielarz\303\263w\0mielcarzy\0mielerzy\0mielerz\303\263w\0mienszewik\303\263w\0"
    "miernot\0miernot\303\263w\0miesza\305\204c\303\263w\0mieszkaniowc\303\263w\0mieszka\305\204c\303\263w\0mie\305\204szewik\303\263w\0migrant\303\263w\0migrenowc\303\263w\0"
    "mikit\303\263w\0mikolog\303\263w\0miko\305\202ajczykowc\303\263w\0miko\305\202aj\303\263w\0mikroamperomierzy\0mikroamperomierz\303\263w\0mikrobiolog\303\263w\0mikrochirurg\303\263w\0"
    "mikrofoniarzy\0mikrokonsument\303\263w\0mikrolog\303\263w\0mikromierzy\0mikromierz\303\263w\0mikromodelarzy\0mikromodelarz\303\263w\0mikropaleontolog\303\263w\0"
    "mikrosocjolog\303\263w\0mikrowoltomierzy\0mikser\303\263w\0miksist\303\263w\0mikstatczyk\303\263w\0milenaryst\303\263w\0milerzy\0milerz\303\263w\0"
    "miler\303\263w\0miliamperomierzy\0miliamperomierz\303\263w\0miliarder\303\263w\0milicjant\303\263w\0milioner\303\263w\0militari\303\263w\0militaryst\303\263w\0"
    "miliwoltomierzy\0millenaryst\303\263w\0millener\303\263w\0milord\303\263w\0mimik\303\263w\0mimist\303\263w\0mim\303\263w\0mincarzy\0"
    "mincarz\303\263w\0mincerzy\0mincerz\303\263w\0mineciarzy\0mineralog\303\263w\0miner\303\263w\0minesinger\303\263w\0minet\303\263w\0"
    "minezenger\303\263w\0minezinger\303\263w\0miniator\303\263w\0miniaturzyst\303\263w\0minier\303\263w\0minimalist\303\263w\0ministeria\305\202\303\263w\0ministrant\303\263w\0"
    "minnesinger\303\263w\0minoryt\303\263w\0miodosytnik\303\263w\0miotlarzy\0miotlarz\303\263w\0mirz\303\263w\0miscellane\303\263w\0misjonarzy\0"
    "misjonarz\303\263w\0mister\303\263w\0mistrz\303\263w\0mistyfikator\303\263w\0mistyk\303\263w\0mitograf\303\263w\0mitolog\303\263w\0mitoman\303\263w\0"
    "mitotw\303\263rc\303\263w\0mitoznawc\303\263w\0mitrat\303\263w\0mizantrop\303\263w\0mizerot\0mizerotk\303\263w\0mizerot\303\263w\0mizogamist\303\263w\0"
    "mizoginik\303\263w\0mizoginist\303\263w\0mizogin\303\263w\0mi\304\231siarzy\0mi\304\231so\305\274erc\303\263w\0mi\304\231\305\233niak\303\263w\0mi\304\231\305\233niowc\303\263w\0mi\305\202o\305\233nik\303\263w\0"
    "mi\305\233nie\305\204czyk\303\263w\0mjr\303\263w\0mleczarzy\0mleczarz\303\263w\0mlekomierzy\0mlekomierz\303\263w\0mnemonik\303\263w\0mnich\303\263w\0"
    "mobber\303\263w\0mocarstwowc\303\263w\0mocarzy\0mocarz\303\263w\0mocodawc\303\263w\0moczarowc\303\263w\0moczyg\304\231b\0moczyg\304\231b\303\263w\0"
    "moczymord\0moczymord\303\263w\0modelarzy\0modelarz\303\263w\0modelator\303\263w\0moderantyst\303\263w\0moderant\303\263w\0moderator\303\263w\0"
    "modernist\303\263w\0modernizator\303\263w\0mode\305\204czyk\303\263w\0mods\303\263w\0mogo\305\202\303\263w\0moletownik\303\263w\0molieryst\303\263w\0mombasyjczyk\303\263w\0"
    "monachijczyk\303\263w\0monakijczyk\303\263w\0monarchist\303\263w\0monarchofaszyst\303\263w\0monarchomach\303\263w\0monarch\303\263w\0monetaryst\303\263w\0mongolist\303\263w\0"
    "mongoloid\303\263w\0mongo\305\202\303\263w\0monilini\303\263w\0monist\303\263w\0monitorzyst\303\263w\0moniuszkowc\303\263w\0monofizyt\303\263w\0monogamist\303\263w\0"
    "monogenist\303\263w\0monografist\303\263w\0monograf\303\263w\0monogramist\303\263w\0monologist\303\263w\0monoman\303\263w\0monopolist\303\263w\0monoteist\303\263w\0"
    "monotelet\303\263w\0monotypist\303\263w\0monrowijczyk\303\263w\0monseigneur\303\263w\0monsinior\303\263w\0montanist\303\263w\0monta\305\274owc\303\263w\0monta\305\274yst\303\263w\0"
    "monter\303\263w\0montrealczyk\303\263w\0moonist\303\263w\0mopan\303\263w\0moralist\303\263w\0moralizator\303\263w\0morali\303\263w\0morderc\303\263w\0"
    "morfinist\303\263w\0morfolog\303\263w\0morfonolog\303\263w\0morganist\303\263w\0mormon\303\263w\0moroniarzy\0moronijczyk\303\263w\0morowc\303\263w\0"
    "morysk\303\263w\0mosi\304\231\305\274nik\303\263w\0mospan\303\263w\0mostostalowc\303\263w\0mostowc\303\263w\0mosulczyk\303\263w\0motocrossowc\303\263w\0motocyklist\303\263w\0"
    "motokrosowc\303\263w\0motolotniarzy\0motomaniak\303\263w\0motorowc\303\263w\0motorowerzyst\303\263w\0motorowodniak\303\263w\0motorzyst\303\263w\0motylkarzy\0"
    "motylkarz\303\263w\0mowoznawc\303\263w\0mozaicyst\303\263w\0mozaist\303\263w\0mozarab\303\263w\0mo\305\202ojc\303\263w\0mo\305\202\305\202\303\263w\0mo\305\233ciompan\303\263w\0"
    "mo\305\272dzierzowc\303\263w\0mo\305\272dzierzy\0mo\305\272dzierzyst\303\263w\0mo\305\272dzierz\303\263w\0mo\305\274now\305\202adc\303\263w\0muchtar\303\263w\0mudejar\303\263w\0mud\305\274ahedin\303\263w\0"
    "muezin\303\263w\0muezzin\303\263w\0muflarzy\0muflarz\303\263w\0muhtar\303\263w\0mularczyk\303\263w\0mularzy\0mulnik\303\263w\0"
    "multiinstrumentalist\303\263w\0multimedalist\303\263w\0multimedi\303\263w\0multimiliarder\303\263w\0multimilioner\303\263w\0mumifikator\303\263w\0mundurowc\303\263w\0munduroznawc\303\263w\0"
    "muralist\303\263w\0murarczyk\303\263w\0murarzy\0murarzyn\303\263w\0murarz\303\263w\0murator\303\263w\0murgrabi\0murgrabi\303\263w\0"
    "murnauczyk\303\263w\0murzyn\303\263w\0murz\303\263w\0musaget\303\263w\0musawatyst\303\263w\0muszkarzy\0muszkarz\303\263w\0muszkieter\303\263w\0"
    "mutakallamin\303\263w\0mutant\303\263w\0mutazylit\303\263w\0mutualist\303\263w\0muzeali\303\263w\0muzealnik\303\263w\0muzeograf\303\263w\0muzeolog\303\263w\0"
    "muzykali\303\263w\0muzykancik\303\263w\0muzykant\303\263w\0muzykograf\303\263w\0muzykolog\303\263w\0muzykoman\303\263w\0muzykoterapeut\303\263w\0muzykus\303\263w\0"
    "muzyk\303\263w\0mu\305\202\305\202\303\263w\0mu\305\274yk\303\263w\0mydlarzy\0mydlarz\303\263w\0myglarzy\0mykit\303\263w\0mykolog\303\263w\0"
    "myncarzy\0myncarz\303\263w\0myrmekolog\303\263w\0myst\303\263w\0mytnik\303\263w\0my\305\233liwc\303\263w\0m\303\263wc\303\263w\0m\303\263zgowc\303\263w\0"
    "m\304\205ciwod\0m\304\205ciwod\303\263w\0m\304\205dral\303\263w\0m\304\205komierzy\0m\304\231czennik\303\263w\0m\304\231czybu\305\202\0m\304\231czybu\305\202\303\263w\0m\304\231czydusz\0"
    "m\304\231czydusz\303\263w\0m\304\231tniak\303\263w\0m\304\231\305\274czyzn\0m\304\231\305\274ob\303\263jc\303\263w\0m\305\202ocarzy\0m\305\202ociarzy\0m\305\202odoczech\303\263w\0m\305\202odogramatyk\303\263w\0"
    "m\305\202odoheglist\303\263w\0m\305\202odow\305\202och\303\263w\0m\305\202odo\305\274e\305\204c\303\263w\0m\305\202odzie\305\204c\303\263w\0m\305\202odzie\305\274owc\303\263w\0m\305\202odzik\303\263w\0m\305\202okos\303\263w\0m\305\202otnik\303\263w\0"
    "m\305\202ynarczyk\303\263w\0m\305\202ynarzy\0m\305\202ynarz\303\263w\0nabab\303\263w\0nabist\303\263w\0nabywc\303\263w\0nacjonalist\303\263w\0nacyst\303\263w\0"
    "naczelnik\303\263w\0nadawc\303\263w\0nadbrygadier\303\263w\0nadburmistrz\303\263w\0nadci\305\233nieniowc\303\263w\0naddzier\305\274awc\303\263w\0nadgorliwc\303\263w\0nadg\303\263rnik\303\263w\0"
    "nadinspektor\303\263w\0nadin\305\274ynier\303\263w\0nadkomisarzy\0nadkomisarz\303\263w\0nadkonduktor\303\263w\0nadmistrz\303\263w\0nadm\305\202ynarzy\0nadm\305\202ynarz\303\263w\0"
    "nadprokurator\303\263w\0nadradc\303\263w\0nadrealist\303\263w\0nadredaktor\303\263w\0nadsztygar\303\263w\0nadwagowc\303\263w\0nadwra\305\274liwc\303\263w\0nadzorc\303\263w\0"
    "nafciarzy\0nafciarz\303\263w\0naftowc\303\263w\0naga\305\204czyk\303\263w\0nagojczyk\303\263w\0nag\303\263w\0nairobijczyk\303\263w\0naiwniak\303\263w\0"
    "najemc\303\263w\0najemnik\303\263w\0najezdnik\303\263w\0naje\305\272d\305\272c\303\263w\0najmimord\303\263w\0najmit\303\263w\0najmobiorc\303\263w\0najmodawc\303\263w\0"
    "nakielczyk\303\263w\0nak\305\202adc\303\263w\0namiestnik\303\263w\0namolniak\303\263w\0nanki\305\204czyk\303\263w\0nanowoltomierzy\0nantejczyk\303\263w\0napale\305\204c\303\263w\0"
    "napastnik\303\263w\0napoleonian\303\263w\0napoleonik\303\263w\0napoleonist\303\263w\0napoleo\305\204czyk\303\263w\0narciarzy\0narciarz\303\263w\0narcyst\303\263w\0"
    "narcyz\303\263w\0narkodiler\303\263w\0narkoleptyk\303\263w\0narkoman\303\263w\0narkotyzer\303\263w\0narodnik\303\263w\0narodowc\303\263w\0narrator\303\263w\0"
    "narwa\305\204c\303\263w\0narz\304\231dziarzy\0narz\304\231dziarz\303\263w\0narz\304\231dziowc\303\263w\0nask\303\263rkowc\303\263w\0nassauczyk\303\263w\0nastrojowc\303\263w\0nast\304\231pc\303\263w\0"
    "natoli\305\204czyk\303\263w\0natr\304\231t\303\263w\0naturalist\303\263w\0naturali\303\263w\0naturopat\303\263w\0naturoterapeut\303\263w\0naturszczyk\303\263w\0naturyst\303\263w\0"
    "naturzyst\303\263w\0natywist\303\263w\0naukowc\303\263w\0naukoznawc\303\263w\0nawakszutczyk\303\263w\0nawiedze\305\204c\303\263w\0nawigator\303\263w\0nazarejczyk\303\263w\0"
    "nazareta\305\204czyk\303\263w\0nazare\305\204czyk\303\263w\0nazioli\0naziol\303\263w\0nazir\0nazir\303\263w\0naziskin\303\263w\0nazist\303\263w\0"
    "nazyrejczyk\303\263w\0na\305\202ogowc\303\263w\0na\305\202o\305\274nik\303\263w\0na\305\233ladowc\303\263w\0nd\305\274ame\305\204czyk\303\263w\0neandertalczyk\303\263w\0neapolita\305\204czyk\303\263w\0nefrolog\303\263w\0"
    "negator\303\263w\0negatywist\303\263w\0negocjant\303\263w\0negocjator\303\263w\0negroid\303\263w\0negr\303\263w\0negus\303\263w\0nekromant\303\263w\0"
    "nemrod\303\263w\0neoanarchist\303\263w\0neobehawioryst\303\263w\0neobolszewik\303\263w\0neodarwinist\303\263w\0neoekspresjonist\303\263w\0neoewolucjonist\303\263w\0neofaszyst\303\263w\0"
    "neofilolog\303\263w\0neofit\303\263w\0neofrankist\303\263w\0neogaullist\303\263w\0neogramatyk\303\263w\0neoheglist\303\263w\0neohellenist\303\263w\0neohitlerowc\303\263w\0"
    "neohumanist\303\263w\0neoidealist\303\263w\0neoimpresjonist\303\263w\0neointegryst\303\263w\0neokantyst\303\263w\0neokapitalist\303\263w\0neokatechumen\303\263w\0neoklasyk\303\263w\0"
    "neokolonialist\303\263w\0neokolonizator\303\263w\0neokomunist\303\263w\0neokonfucjanist\303\263w\0neokonserwatyst\303\263w\0neokrytyk\303\263w\0neolamarkist\303\263w\0neolatynist\303\263w\0"
    "neoliberalist\303\263w\0neolibera\305\202\303\263w\0neologist\303\263w\0neomachist\303\263w\0neomaltuzjanist\303\263w\0neomarksist\303\263w\0neomerkantylist\303\263w\0neomistyk\303\263w\0"
    "neonacyst\303\263w\0neonatolog\303\263w\0neonaturalist\303\263w\0neonazist\303\263w\0neontolog\303\263w\0neoplatonik\303\263w\0neoplato\305\204czyk\303\263w\0neopozytywist\303\263w\0"
    "neoprezbiter\303\263w\0neorealist\303\263w\0neorewolucjonist\303\263w\0neoromantyk\303\263w\0neoscholastyk\303\263w\0neosecesjonist\303\263w\0neoteryk\303\263w\0neotomist\303\263w\0"
    "neotrockist\303\263w\0neowitalist\303\263w\0nepotyst\303\263w\0nepot\303\263w\0nerd\303\263w\0nerkowc\303\263w\0nerwicowc\303\263w\0nerwowc\303\263w\0"
    "nestor\303\263w\0netizen\303\263w\0netoholik\303\263w\0neurastenik\303\263w\0neurobiolog\303\263w\0neurochirurg\303\263w\0neurocybernetyk\303\263w\0neuroendokrynolog\303\263w\0"
    "neurofarmakolog\303\263w\0neurofizjolog\303\263w\0neurogeriatr\303\263w\0neurolingwist\303\263w\0neurolog\303\263w\0neuropatolog\303\263w\0neuropat\303\263w\0neuropediatr\303\263w\0"
    "neuropsychiatr\303\263w\0neuropsycholog\303\263w\0neurotyk\303\263w\0neutralist\303\263w\0neutra\305\202\303\263w\0niamejczyk\303\263w\0nicejczyk\303\263w\0niciarzy\0"
    "niciarz\303\263w\0nieautochton\303\263w\0nieborak\303\263w\0nieboszczyk\303\263w\0niecierpliwc\303\263w\0niecnot\0niecnot\303\263w\0niedbalc\303\263w\0"
    "niedoci\305\233nieniowc\303\263w\0niedojd\0niedojd\303\263w\0niedorajd\0niedorajd\303\263w\0niedo\305\202\304\231g\0niedo\305\202\304\231g\303\263w\0nied\305\272wiednik\303\263w\0"
    "nieekonomist\303\263w\0niefachowc\303\263w\0niefizyk\303\263w\0niefrasobliwc\303\263w\0niegodziwc\303\263w\0niehomeopat\303\263w\0niekapitalist\303\263w\0niekatolik\303\263w\0"
    "niekawaler\303\263w\0niekinoman\303\263w\0niekombatant\303\263w\0niekomunist\303\263w\0niekonformist\303\263w\0niekrasowc\303\263w\0niemcoznawc\303\263w\0niemot\0"
    "niemot\303\263w\0niemow\303\263w\0niemrawc\303\263w\0niem\303\263w\0nienawistnik\303\263w\0nieokrzesa\305\204c\303\263w\0nieorganik\303\263w\0niepodleg\305\202o\305\233ciowc\303\263w\0"
    "niepolonist\303\263w\0nieposesjonat\303\263w\0nieprofesjonalist\303\263w\0nierezydent\303\263w\0nierob\303\263w\0niespecjalist\303\263w\0niesportowc\303\263w\0nieszcz\304\231\305\233liwc\303\263w\0"
    "nieszcz\304\231\305\233nik\303\263w\0nietoperzy\0nietoperz\303\263w\0nietzscheanist\303\263w\0nieudacznik\303\263w\0nievatowc\303\263w\0niewdzi\304\231cznik\303\263w\0niewieszcz\303\263w\0"
    "niewolnik\303\263w\0niewra\305\274liwc\303\263w\0niewydarze\305\204c\303\263w\0niezawodowc\303\263w\0niezdar\0niezdar\303\263w\0niezgrab\0niezgrab\303\263w\0"
    "niezgu\305\202\0niezgu\305\202\303\263w\0nihilist\303\263w\0nikczemnik\303\263w\0nikozyjczyk\303\263w\0nilaszowc\303\263w\0nind\305\274\303\263w\0niskoci\305\233nieniowc\303\263w\0"
    "niter\303\263w\0nitomierzy\0nitomierz\303\263w\0nitownik\303\263w\0niuni\0niuni\303\263w\0niu\305\204k\303\263w\0niwelator\303\263w\0"
    "nizam\303\263w\0nizaryt\303\263w\0nobil\303\263w\0noblist\303\263w\0noclegodawc\303\263w\0nohajc\303\263w\0noktambulik\303\263w\0noktambulist\303\263w\0"
    "noktowidz\303\263w\0nomad\303\263w\0nomarch\303\263w\0nomenklator\303\263w\0nomenklaturowc\303\263w\0nominalist\303\263w\0nominant\303\263w\0nominat\303\263w\0"
    "nonkonformist\303\263w\0nordyk\303\263w\0norfolczyk\303\263w\0normalizator\303\263w\0normali\303\263w\0normatywist\303\263w\0normist\303\263w\0norwidian\303\263w\0"
    "norwidolog\303\263w\0norwidyst\303\263w\0norymberczyk\303\263w\0nosiwod\303\263w\0nostalgik\303\263w\0nostradamus\303\263w\0nostryfikant\303\263w\0notariuszy\0"
    "notariusz\303\263w\0nottinghamczyk\303\263w\0nowator\303\263w\0nowelist\303\263w\0nowelizator\303\263w\0nowiniarzy\0nowiniarz\303\263w\0nowinkarzy\0"
    "nowinkarz\303\263w\0nowochrzcze\305\204c\303\263w\0nowofalowc\303\263w\0nowohumanist\303\263w\0nowojorczyk\303\263w\0nowonabywc\303\263w\0nowoorlea\305\204czyk\303\263w\0nowopitagorejczyk\303\263w\0"
    "nowoplatonik\303\263w\0nowoplato\305\204czyk\303\263w\0nowowierc\303\263w\0nowo\305\274e\305\204c\303\263w\0nowo\305\274ytnik\303\263w\0no\305\233c\303\263w\0no\305\274owc\303\263w\0no\305\274ownik\303\263w\0"
    "nud\0nudyst\303\263w\0nudziarzy\0nudziarz\303\263w\0nud\303\263w\0nukijczyk\303\263w\0nukleonik\303\263w\0nukualofa\305\204czyk\303\263w\0"
    "numerant\303\263w\0numerolog\303\263w\0numeryk\303\263w\0numizmatyk\303\263w\0nupturient\303\263w\0n\304\231dzarzy\0n\304\231dzarz\303\263w\0n\304\231dznik\303\263w\0"
    "oasowc\303\263w\0oazowc\303\263w\0obcokrajowc\303\263w\0obcoplemie\305\204c\303\263w\0obdartus\303\263w\0obdrapa\305\204c\303\263w\0obducent\303\263w\0obd\305\274ektor\303\263w\0"
    "oberkelner\303\263w\0oberlejtnant\303\263w\0oberster\303\263w\0oberszter\303\263w\0oberwa\305\204c\303\263w\0ober\305\274yst\303\263w\0obiektywist\303\263w\0objector\303\263w\0"
    "oblat\303\263w\0obliczeniowc\303\263w\0oblubie\305\204c\303\263w\0obm\303\263wc\303\263w\0oboist\303\263w\0obojnak\303\263w\0obrazoburc\303\263w\0obrazochwalc\303\263w\0"
    "obra\305\272nik\303\263w\0obrotomierzy\0obrotomierz\303\263w\0obro\305\204c\303\263w\0obrzeza\305\204c\303\263w\0obrzydliwc\303\263w\0obrz\304\231pa\305\202\0obrz\304\231pa\305\202\303\263w\0"
    "obscen\303\263w\0obserwant\303\263w\0obserwator\303\263w\0obsesjonat\303\263w\0obsesjonist\303\263w\0obskurantyst\303\263w\0obskurant\303\263w\0obstrukcjonist\303\263w\0"
    "obszarnik\303\263w\0obszarpa\305\204c\303\263w\0obuwnik\303\263w\0ob\305\202udnik\303\263w\0ob\305\202\304\205ka\305\204c\303\263w\0oceanograf\303\263w\0oceanolog\303\263w\0ochlokrat\303\263w\0"
    "ochmistrz\303\263w\0ochotnik\303\263w\0ochroniarzy\0octomierzy\0octomierz\303\263w\0oczajdusz\0oczajdusz\303\263w\0odbiorc\303\263w\0"
    "odchyle\305\204c\303\263w\0oddawc\303\263w\0odessyjczyk\303\263w\0odios\303\263w\0odkrywc\303\263w\0odleg\305\202o\305\233ciomierzy\0odleg\305\202o\305\233ciomierz\303\263w\0odlewnik\303\263w\0"
    "odmie\305\204c\303\263w\0odontolog\303\263w\0odorolog\303\263w\0odpowiednik\303\263w\0odprzedawc\303\263w\0odrapa\305\204c\303\263w\0odrzysk\303\263r\303\263w\0odsprzedawc\303\263w\0"
    "odst\304\231pc\303\263w\0odst\304\231pnik\303\263w\0odszczepie\305\204c\303\263w\0odtw\303\263rc\303\263w\0odwa\305\274niak\303\263w\0odwetowc\303\263w\0odwykowc\303\263w\0odzie\305\274owc\303\263w\0"
    "oenerowc\303\263w\0oenzetowc\303\263w\0ofensor\303\263w\0oferent\303\263w\0oferm\0oferm\303\263w\0offsetobiorc\303\263w\0offsetodawc\303\263w\0"
    "ofiarnik\303\263w\0ofiarodawc\303\263w\0oficerzyn\0oficerzyn\303\263w\0oficer\303\263w\0oficjalist\303\263w\0oficjant\303\263w\0oficja\305\202\303\263w\0"
    "ofiolog\303\263w\0ofit\303\263w\0oftalmolog\303\263w\0ogniomistrz\303\263w\0ogoniarzy\0ogrodnik\303\263w\0ogrzewnik\303\263w\0og\305\202oszeniodawc\303\263w\0"
    "ohapowc\303\263w\0ojcob\303\263jc\303\263w\0ojczym\303\263w\0okazjonalist\303\263w\0okcydentalist\303\263w\0okinawczyk\303\263w\0oklahomczyk\303\263w\0okleiniarzy\0"
    "oklejarzy\0oklejarz\303\263w\0okow\303\263w\0okrutnik\303\263w\0okr\304\205g\305\202osto\305\202owc\303\263w\0okr\304\231towc\303\263w\0oksfordczyk\303\263w\0oksywiak\303\263w\0"
    "okularnik\303\263w\0okulist\303\263w\0okultyst\303\263w\0okupant\303\263w\0ok\303\263w\0olbrzym\303\263w\0oldenburczyk\303\263w\0oldskulowc\303\263w\0"
    "olejarzy\0olejkarzy\0oligarch\303\263w\0oligofrenik\303\263w\0oligofrenopedagog\303\263w\0oligofren\303\263w\0oligopolist\303\263w\0olimpijczyk\303\263w\0"
    "olimpionik\303\263w\0olszewik\303\263w\0olsztyniak\303\263w\0ombudsman\303\263w\0omomierzy\0omomierz\303\263w\0omturowc\303\263w\0onanist\303\263w\0"
    "onejromant\303\263w\0onkolog\303\263w\0onomast\303\263w\0ontolog\303\263w\0opat\303\263w\0operacjonist\303\263w\0operator\303\263w\0operoman\303\263w\0"
    "operzyst\303\263w\0opiekun\303\263w\0opieprzy\0opieprz\303\263w\0opieszalc\303\263w\0opilc\303\263w\0opiniodawc\303\263w\0opiniotw\303\263rc\303\263w\0"
    "opiumist\303\263w\0oponent\303\263w\0oponiarzy\0oportunist\303\263w\0opozycjonist\303\263w\0oprawc\303\263w\0optant\303\263w\0optometryst\303\263w\0"
    "optyk\303\263w\0optymalist\303\263w\0optymat\303\263w\0optymist\303\263w\0opylarzy\0op\304\231ta\305\204c\303\263w\0oranjestadczyk\303\263w\0orant\303\263w\0"
    "oran\305\274yst\303\263w\0orator\303\263w\0ora\305\204czyk\303\263w\0ordali\303\263w\0ordynans\303\263w\0ordynator\303\263w\0ordynat\303\263w\0ordy\305\204c\303\263w\0"
    "orfik\303\263w\0organiarzy\0organiarz\303\263w\0organicznik\303\263w\0organik\303\263w\0organist\303\263w\0organizator\303\263w\0organmistrz\303\263w\0"
    "organomistrz\303\263w\0orientalist\303\263w\0orientali\303\263w\0orionist\303\263w\0orkiestrant\303\263w\0orkiestrator\303\263w\0ork\303\263w\0orleanist\303\263w\0"
    "orlea\305\204czyk\303\263w\0ormowc\303\263w\0ornamencist\303\263w\0ornitolog\303\263w\0ortodoks\303\263w\0ortodont\303\263w\0ortograf\303\263w\0ortopedyst\303\263w\0"
    "ortoped\303\263w\0orygina\305\202\303\263w\0oryli\0oryl\303\263w\0orzecznik\303\263w\0or\304\231downik\303\263w\0osacznik\303\263w\0osadnik\303\263w\0"
    "osad\305\272c\303\263w\0osakijczyk\303\263w\0osiedle\305\204c\303\263w\0osiomierzy\0osiomierz\303\263w\0osmolog\303\263w\0osobnik\303\263w\0ospalc\303\263w\0"
    "ostendczyk\303\263w\0osteolog\303\263w\0osteopat\303\263w\0ostmarkier\303\263w\0ostro\305\274niak\303\263w\0ostrzarzy\0oszczepnik\303\263w\0oszczerc\303\263w\0"
    "oszuka\305\204c\303\263w\0oszynd\303\263w\0otiatr\303\263w\0otolaryngolog\303\263w\0otolog\303\263w\0otorynolaryngolog\303\263w\0outsider\303\263w\0owadoznawc\303\263w\0"
    "owado\305\274erc\303\263w\0owczarzy\0owc\303\263w\0owenist\303\263w\0owist\303\263w\0owocarzy\0owulist\303\263w\0ozan\303\263w\0"
    "ozdrowie\305\204c\303\263w\0ozonowc\303\263w\0o\305\202tarzy\0o\305\202tarz\303\263w\0o\305\233mioklasist\303\263w\0o\305\233wiatowc\303\263w\0o\305\233wieceniowc\303\263w\0o\305\233wietleniowc\303\263w\0"
    "o\305\233wi\304\231cimiak\303\263w\0pacemaker\303\263w\0pachciarzy\0pachciarz\303\263w\0pacholik\303\263w\0pacierzy\0pacjent\303\263w\0pact\303\263w\0"
    "pacyfikator\303\263w\0pacyfist\303\263w\0pacykarzy\0pacykarz\303\263w\0padaczkowc\303\263w\0padewczyk\303\263w\0padlino\305\274erc\303\263w\0padyszach\303\263w\0"
    "pafawagowc\303\263w\0paintballowc\303\263w\0pajdokrat\303\263w\0pajuk\303\263w\0paj\304\231czarzy\0pakarzy\0paker\303\263w\0pakier\303\263w\0"
    "paksowc\303\263w\0paladyn\303\263w\0palant\303\263w\0palatyn\303\263w\0paleoantropolog\303\263w\0paleoastronautolog\303\263w\0paleoastronautyk\303\263w\0paleoastronaut\303\263w\0"
    "paleoaustralijczyk\303\263w\0paleobiogeograf\303\263w\0paleobiolog\303\263w\0paleobotanik\303\263w\0paleodemograf\303\263w\0paleoekolog\303\263w\0paleoetnolog\303\263w\0paleofizyk\303\263w\0"
    "paleogeograf\303\263w\0paleogeomorfolog\303\263w\0paleograf\303\263w\0paleoklimatolog\303\263w\0paleolog\303\263w\0paleontolog\303\263w\0paleopatolog\303\263w\0paleoslawist\303\263w\0"
    "paleozoolog\303\263w\0palestrant\303\263w\0palikirczyk\303\263w\0palinolog\303\263w\0paliwod\303\263w\0paliwomierzy\0paliwomierz\303\263w\0pallotyn\303\263w\0"
    "palotyn\303\263w\0palowc\303\263w\0pamfleciarzy\0pamflecist\303\263w\0pami\304\205tkarzy\0pami\304\231tnikarzy\0pami\304\231tnikarz\303\263w\0pampelu\305\204czyk\303\263w\0"
    "pampers\303\263w\0panafrykanist\303\263w\0panamczyk\303\263w\0panamerykanist\303\263w\0panarabist\303\263w\0pancerniak\303\263w\0pancernik\303\263w\0pancerzy\0"
    "panczenist\303\263w\0panczenlam\303\263w\0pandekt\303\263w\0pandit\303\263w\0pandur\303\263w\0panegiryst\303\263w\0panegirzyst\303\263w\0panelist\303\263w\0"
    "paneuropeist\303\263w\0pangermanist\303\263w\0pangloss\303\263w\0panhellenist\303\263w\0paniberyst\303\263w\0paniczyk\303\263w\0panikarzy\0panikarz\303\263w\0"
    "panislamist\303\263w\0pankowc\303\263w\0pankrockowc\303\263w\0pank\303\263w\0panosz\303\263w\0panslawist\303\263w\0panteist\303\263w\0pantoflarzy\0"
    "pantoflarz\303\263w\0pantomimik\303\263w\0pantomimist\303\263w\0panturkist\303\263w\0pan\303\263w\0pap\0papiarzy\0papiernik\303\263w\0"
    "papiero\305\233nik\303\263w\0papirolog\303\263w\0papirusolog\303\263w\0papist\303\263w\0papowc\303\263w\0paprykarzy\0paprykarz\303\263w\0pap\303\263w\0"
    "paradoksograf\303\263w\0paradontolog\303\263w\0parafernali\303\263w\0parafonist\303\263w\0paraglajciarzy\0paraklet\303\263w\0paralelist\303\263w\0paralipomen\303\263w\0"
    "paralityk\303\263w\0paralotniarzy\0paramaribczyk\303\263w\0paramedyk\303\263w\0paranaukowc\303\263w\0paranoik\303\263w\0paraolimpijczyk\303\263w\0paraplegik\303\263w\0"
    "parapsycholog\303\263w\0parasolarzy\0parasolarz\303\263w\0parasolnik\303\263w\0paraszyt\303\263w\0parazytolog\303\263w\0parazyt\303\263w\0parcelant\303\263w\0"
    "paremiograf\303\263w\0paremiolog\303\263w\0parerg\303\263w\0parias\303\263w\0parkieciarzy\0parkieciarz\303\263w\0parkinsonik\303\263w\0parlamentarzy\0"
    "parlamentarzyst\303\263w\0parlamentarz\303\263w\0parler\303\263w\0parme\305\204czyk\303\263w\0parnasist\303\263w\0parobczak\303\263w\0paroch\303\263w\0parodyst\303\263w\0"
    "paromierzy\0parszywc\303\263w\0pars\303\263w\0partner\303\263w\0parto\305\202\0parto\305\202\303\263w\0partycypant\303\263w\0partyjniak\303\263w\0"
    "partyjnik\303\263w\0partykularyst\303\263w\0partykularzy\0partykularz\303\263w\0partyzant\303\263w\0parzyst\303\263w\0par\303\263w\0pasamonik\303\263w\0"
    "pasa\305\274er\303\263w\0paseist\303\263w\0paser\303\263w\0pasiecznik\303\263w\0pasierb\303\263w\0pasjonat\303\263w\0pasjonist\303\263w\0paskarzy\0"
    "paskarz\303\263w\0paskudnik\303\263w\0paskudziarzy\0pastelist\303\263w\0pasterzy\0pasterz\303\263w\0pastofori\303\263w\0pastoralist\303\263w\0"
    "pastor\303\263w\0pastuch\303\263w\0pasywist\303\263w\0pasyw\303\263w\0pasz\0paszkwilant\303\263w\0paszkwilist\303\263w\0paszoznawc\303\263w\0"
    "pasztetnik\303\263w\0pasz\303\263w\0pataren\303\263w\0patofizjolog\303\263w\0patolog\303\263w\0patomorfolog\303\263w\0patriarch\303\263w\0patriot\303\263w\0"
    "patrolowc\303\263w\0patron\303\263w\0paulin\303\263w\0paulist\303\263w\0pawijczyk\303\263w\0paw\304\231\305\274nik\303\263w\0pazik\303\263w\0pa\305\202karzy\0"
    "pa\305\202ker\303\263w\0pa\305\204stwowc\303\263w\0pa\305\204stwoznawc\303\263w\0pa\305\272dziernikowc\303\263w\0pa\305\272dzierzy\0pa\305\272dzierz\303\263w\0pchlarzy\0peb\303\263w\0"
    "pecetowc\303\263w\0pechowc\303\263w\0pedagog\303\263w\0pedant\303\263w\0pederast\303\263w\0pedeutolog\303\263w\0pediatr\303\263w\0pedicurzyst\303\263w\0"
    "pedikiurzyst\303\263w\0pedodont\303\263w\0pedolingwist\303\263w\0pedolog\303\263w\0pedotryb\303\263w\0peemist\303\263w\0peerelowc\303\263w\0peeselowc\303\263w\0"
    "pegeerowc\303\263w\0pejza\305\274yst\303\263w\0pekaesowc\303\263w\0peki\305\204czyk\303\263w\0pelagryk\303\263w\0peltast\303\263w\0penalist\303\263w\0pendragon\303\263w\0"
    "pener\303\263w\0penetrali\303\263w\0penitencjaryst\303\263w\0penitencjarzy\0penitencjarz\303\263w\0penitent\303\263w\0penolog\303\263w\0pentatlonist\303\263w\0"
    "peon\303\263w\0peowc\303\263w\0peowiak\303\263w\0pepeerowc\303\263w\0pepeesowc\303\263w\0peperowc\303\263w\0pepesowc\303\263w\0peregrynant\303\263w\0"
    "perfekcjonist\303\263w\0performer\303\263w\0perfumiarzy\0perfuzjonist\303\263w\0perieget\303\263w\0periodyzator\303\263w\0periojk\303\263w\0perkusist\303\263w\0"
    "perkusjonali\303\263w\0perlustrator\303\263w\0peronist\303\263w\0persolog\303\263w\0personalist\303\263w\0personali\303\263w\0personalnik\303\263w\0personat\303\263w\0"
    "perspektywist\303\263w\0pertraktant\303\263w\0perukarzy\0perypatetyk\303\263w\0perzy\0perz\303\263w\0pesymist\303\263w\0peszawarczyk\303\263w\0"
    "peszte\305\204czyk\303\263w\0petent\303\263w\0petetekowc\303\263w\0petlurowc\303\263w\0petrochemikali\303\263w\0petrochemik\303\263w\0petrograf\303\263w\0petrolog\303\263w\0"
    "petycjoner\303\263w\0pewniach\0pewniach\303\263w\0pewniak\303\263w\0pewuenowc\303\263w\0pezetpeerowc\303\263w\0pezetperowc\303\263w\0pe\305\202nomocnik\303\263w\0"
    "phenia\305\204czyk\303\263w\0phnompe\305\204czyk\303\263w\0phreaker\303\263w\0pianist\303\263w\0piarowc\303\263w\0piaskarzy\0piaskarz\303\263w\0piastowc\303\263w\0"
    "piastun\303\263w\0piast\303\263w\0picer\303\263w\0piechociarzy\0piechociarz\303\263w\0piechoci\305\204c\303\263w\0piechur\303\263w\0pieczarkarzy\0"
    "pieczeniarzy\0piekarzy\0piekielnik\303\263w\0pielgrzym\303\263w\0piel\304\231gniarzy\0pieprzy\0pieprz\303\263w\0piercingowc\303\263w\0"
    "pierdo\305\202\0pierdo\305\202\303\263w\0pieredwi\305\274nik\303\263w\0pieriedwi\305\274nik\303\263w\0piernikarzy\0pieron\303\263w\0pierrot\303\263w\0pierun\303\263w\0"
    "pierwszak\303\263w\0pierwszoklasist\303\263w\0pierwszoligowc\303\263w\0pierwszoroczniak\303\263w\0pierzarzy\0pietyst\303\263w\0piewc\303\263w\0pie\305\233niarzy\0"
    "pie\305\233niarz\303\263w\0pigmoid\303\263w\0pigularzy\0pigularz\303\263w\0pihowc\303\263w\0pijaczyn\0pijaczyn\303\263w\0pijak\303\263w\0"
    "pijanic\0pijanic\303\263w\0pijanist\303\263w\0pijarowc\303\263w\0pijar\303\263w\0pijus\303\263w\0pikador\303\263w\0pikieciarzy\0"
    "pikieciarz\303\263w\0pikinier\303\263w\0piknik\303\263w\0pikolak\303\263w\0pikosatelit\303\263w\0pikulinist\303\263w\0pilarzy\0pilarz\303\263w\0"
    "pilot\303\263w\0pil\305\233niarzy\0pil\305\233niarz\303\263w\0pinballist\303\263w\0pingpongist\303\263w\0pionier\303\263w\0piosenkarzy\0pirat\303\263w\0"
    "pirofag\303\263w\0piroman\303\263w\0pirotechnik\303\263w\0piroteri\303\263w\0pisarczyk\303\263w\0pisarzy\0pisarzyn\303\263w\0pisarz\303\263w\0"
    "piskorzy\0piskorz\303\263w\0pismak\303\263w\0pisowc\303\263w\0pistoleciarzy\0piszpan\303\263w\0pitagorejczyk\303\263w\0pittsburczyk\303\263w\0"
    "piwkarzy\0piwowar\303\263w\0piwowc\303\263w\0piza\305\204czyk\303\263w\0pizzer\303\263w\0pi\303\263rkowc\303\263w\0pi\304\205stkarzy\0pi\304\205stkarz\303\263w\0"
    "pi\304\205tkarzy\0pi\304\205toklasist\303\263w\0pi\304\231cioboist\303\263w\0pi\304\231\305\233ciarzy\0pi\304\231\305\233ciarz\303\263w\0pi\305\202karzy\0pi\305\202karz\303\263w\0pi\305\202sudczyk\303\263w\0"
    "pi\305\272dzielc\303\263w\0plagiator\303\263w\0plakacist\303\263w\0planetolog\303\263w\0planifikator\303\263w\0planist\303\263w\0planktolog\303\263w\0planktonolog\303\263w\0"
    "planner\303\263w\0planometr\303\263w\0planownik\303\263w\0plantator\303\263w\0plastyk\303\263w\0platfus\303\263w\0platonik\303\263w\0plato\305\204czyk\303\263w\0"
    "pleban\303\263w\0plecionkarzy\0pleciug\0pleciug\303\263w\0plemie\305\204c\303\263w\0plenerowc\303\263w\0plenerzyst\303\263w\0plenipotent\303\263w\0"
    "plociuch\0plociuch\303\263w\0plombiarzy\0plotkarzy\0plotynist\303\263w\0plugawc\303\263w\0pluralist\303\263w\0plutokrat\303\263w\0"
    "plutonist\303\263w\0pneumolog\303\263w\0pneumonolog\303\263w\0poborc\303\263w\0pobratymc\303\263w\0pochlebc\303\263w\0pochodnik\303\263w\0pochy\305\202omierzy\0"
    "pochy\305\202omierz\303\263w\0pochy\305\202o\305\233ciomierzy\0pochy\305\202o\305\233ciomierz\303\263w\0pociot\303\263w\0poczciarzy\0poczciarz\303\263w\0poczciwc\303\263w\0poczciwin\0"
    "poczciwin\303\263w\0poczciwot\0poczciwot\303\263w\0poczdamczyk\303\263w\0poczmistrz\303\263w\0pocztomistrz\303\263w\0pocztowc\303\263w\0pocztylion\303\263w\0"
    "podagryk\303\263w\0podatkobiorc\303\263w\0podatnik\303\263w\0podawc\303\263w\0podbrygadier\303\263w\0podchor\304\205\305\274ak\303\263w\0podczaszyc\303\263w\0poddostawc\303\263w\0"
    "poddziekan\303\263w\0podest\303\263w\0podg\303\263rmistrz\303\263w\0podhala\305\204czyk\303\263w\0podharcmistrz\303\263w\0podinspektor\303\263w\0podkanclerzy\0podkanclerz\303\263w\0"
    "podkomendant\303\263w\0podkomisarzy\0podkomisarz\303\263w\0podkownik\303\263w\0podnajemc\303\263w\0podoficer\303\263w\0podporucznik\303\263w\0podprefekt\303\263w\0"
    "podprokurator\303\263w\0podprzeor\303\263w\0podpu\305\202kownik\303\263w\0podr\303\263\305\274nik\303\263w\0podsadzkarzy\0podsadzkarz\303\263w\0podsekretarzy\0podwodniak\303\263w\0"
    "podwodnik\303\263w\0podwodziarzy\0podwodziarz\303\263w\0podwykonawc\303\263w\0pod\305\202u\305\274nog\305\202owc\303\263w\0poecin\303\263w\0poet\303\263w\0pogodoznawc\303\263w\0"
    "pogorzelc\303\263w\0pogo\305\204c\303\263w\0pogranicznik\303\263w\0pogrobowc\303\263w\0pogromc\303\263w\0pogrzebownik\303\263w\0poha\305\204c\303\263w\0pointylist\303\263w\0"
    "pojeba\305\204c\303\263w\0pojednawc\303\263w\0pojemno\305\233ciomierzy\0pojemno\305\233ciomierz\303\263w\0pokazowc\303\263w\0pokerzyst\303\263w\0pokojowc\303\263w\0pokrak\0"
    "pokrak\303\263w\0pokutnik\303\263w\0polako\305\274erc\303\263w\0polarnik\303\263w\0polaryst\303\263w\0polemarch\303\263w\0polemist\303\263w\0polerownik\303\263w\0"
    "policjant\303\263w\0polifiletyst\303\263w\0polifonist\303\263w\0poligamist\303\263w\0poligenist\303\263w\0poliglot\303\263w\0poligrafik\303\263w\0poligraf\303\263w\0"
    "polihistor\303\263w\0polimat\303\263w\0politechnik\303\263w\0politeist\303\263w\0politoksykoman\303\263w\0politolog\303\263w\0politruk\303\263w\0politurnik\303\263w\0"
    "politykier\303\263w\0polityk\303\263w\0polocentryst\303\263w\0polomierzy\0polomierz\303\263w\0polonic\303\263w\0polonik\303\263w\0polonist\303\263w\0"
    "polonizator\303\263w\0polonocentryst\303\263w\0polonofob\303\263w\0polonus\303\263w\0polowc\303\263w\0polpotowc\303\263w\0pomagier\303\263w\0pomaza\305\204c\303\263w\0"
    "pomiarowc\303\263w\0pomnikowc\303\263w\0pomocnik\303\263w\0pomolog\303\263w\0pomowc\303\263w\0pompiarzy\0pompiarz\303\263w\0pompier\303\263w\0"
    "pomyle\305\204c\303\263w\0pomys\305\202odawc\303\263w\0ponderabili\303\263w\0poniter\303\263w\0pontifex\303\263w\0pontonier\303\263w\0pontyfikali\303\263w\0pontyfik\303\263w\0"
    "ponurak\303\263w\0popapra\305\204c\303\263w\0popartyst\303\263w\0poparze\305\204c\303\263w\0popers\303\263w\0popielarzy\0popielarz\303\263w\0poplecznik\303\263w\0"
    "popolar\303\263w\0poppers\303\263w\0poprzednik\303\263w\0populacjolog\303\263w\0populacjonist\303\263w\0popularyzator\303\263w\0popular\303\263w\0populist\303\263w\0"
    "poputczik\303\263w\0poputczyk\303\263w\0pop\303\263w\0pop\304\231dliwc\303\263w\0porajczyk\303\263w\0porfirogenet\303\263w\0pornograf\303\263w\0portier\303\263w\0"
    "portori\303\263w\0portowc\303\263w\0portrecist\303\263w\0poruczniczyn\303\263w\0porucznik\303\263w\0porz\304\205dniak\303\263w\0posadzkarzy\0posadzkarz\303\263w\0"
    "posesjonat\303\263w\0posesor\303\263w\0postekspresjonist\303\263w\0postfaszyst\303\263w\0postglosator\303\263w\0postimpresjonist\303\263w\0postkomunist\303\263w\0postkubist\303\263w\0"
    "postmodernist\303\263w\0postrealist\303\263w\0postromantyk\303\263w\0postrzele\305\204c\303\263w\0postsolidarno\305\233ciowc\303\263w\0postulant\303\263w\0postulator\303\263w\0post\304\231powc\303\263w\0"
    "posybilist\303\263w\0pos\305\202annik\303\263w\0pos\305\202a\305\204c\303\263w\0potamolog\303\263w\0potarga\305\204c\303\263w\0potentat\303\263w\0potwarc\303\263w\0pot\304\231pie\305\204c\303\263w\0"
    "powielator\303\263w\0powiernik\303\263w\0powie\305\233ciopisarzy\0powie\305\233ciopisarz\303\263w\0powi\305\233lak\303\263w\0powo\305\272nik\303\263w\0powro\305\272nik\303\263w\0powsinog\303\263w\0"
    "powsta\305\204c\303\263w\0pozer\303\263w\0poziomomierzy\0poziomomierz\303\263w\0poznaniak\303\263w\0pozna\305\204czyk\303\263w\0pozorant\303\263w\0pozytywist\303\263w\0"
    "pozytywniak\303\263w\0poz\305\202otnik\303\263w\0po\305\202ama\305\204c\303\263w\0po\305\202ownik\303\263w\0po\305\202o\305\274nik\303\263w\0po\305\202udniowc\303\263w\0po\305\204czoszarzy\0po\305\204czosznik\303\263w\0"
    "po\305\233rednik\303\263w\0po\305\233redniog\305\202owc\303\263w\0po\305\274yczkobiorc\303\263w\0po\305\274yczkodawc\303\263w\0pp\305\202k\303\263w\0pracobiorc\303\263w\0pracodawc\303\263w\0pracoholik\303\263w\0"
    "pracownik\303\263w\0pradziad\303\263w\0pragmalingwist\303\263w\0pragmatyk\303\263w\0pragmatyst\303\263w\0prahistoryk\303\263w\0prakseolog\303\263w\0praktycyst\303\263w\0"
    "praktykant\303\263w\0praktyk\303\263w\0pramieszka\305\204c\303\263w\0prapradziad\303\263w\0prapraszczur\303\263w\0praprawnuk\303\263w\0praser\303\263w\0prasiarzy\0"
    "prasoznawc\303\263w\0praszczur\303\263w\0prawicowc\303\263w\0prawnik\303\263w\0prawnuk\303\263w\0prawodawc\303\263w\0prawonabywc\303\263w\0prawonast\304\231pc\303\263w\0"
    "prawoznawc\303\263w\0pra\305\202at\303\263w\0pra\305\274ak\303\263w\0pra\305\274elnik\303\263w\0preadamit\303\263w\0preceptor\303\263w\0precjoz\303\263w\0predator\303\263w\0"
    "predykant\303\263w\0preegzystencjalist\303\263w\0prefekt\303\263w\0prehistoryk\303\263w\0prekursor\303\263w\0prelegent\303\263w\0preliminari\303\263w\0preliminarzy\0"
    "preliminarz\303\263w\0premier\303\263w\0premonstrant\303\263w\0premonstratens\303\263w\0prenumerator\303\263w\0preopinant\303\263w\0preparator\303\263w\0prepozyt\303\263w\0"
    "preppers\303\263w\0prerafaelit\303\263w\0preromantyk\303\263w\0preser\303\263w\0presokratyk\303\263w\0prestidigitator\303\263w\0presti\305\274owc\303\263w\0pretendent\303\263w\0"
    "pretoryjczyk\303\263w\0pretor\303\263w\0prezbiter\303\263w\0prezentant\303\263w\0prezenter\303\263w\0prezentyst\303\263w\0prezes\303\263w\0prezydent\303\263w\0"
    "priapei\303\263w\0priapej\303\263w\0priape\303\263w\0princeps\303\263w\0prior\0prior\303\263w\0proaborcjonist\303\263w\0probabilist\303\263w\0"
    "probant\303\263w\0probierc\303\263w\0probierzy\0probierz\303\263w\0probier\303\263w\0problemist\303\263w\0proboszcz\303\263w\0procarzy\0"
    "procarz\303\263w\0procentmistrz\303\263w\0procesualist\303\263w\0prochoicer\303\263w\0prochownik\303\263w\0producent\303\263w\0produktowc\303\263w\0prodziekan\303\263w\0"
    "profanator\303\263w\0profan\303\263w\0profesjonalist\303\263w\0profesjona\305\202\303\263w\0profesor\303\263w\0profes\303\263w\0profet\303\263w\0profitent\303\263w\0"
    "profos\303\263w\0prognostyk\303\263w\0prognost\303\263w\0prognozer\303\263w\0programator\303\263w\0programist\303\263w\0programofob\303\263w\0programowc\303\263w\0"
    "progresist\303\263w\0progresywist\303\263w\0prohibicjonist\303\263w\0prohibit\303\263w\0projektant\303\263w\0projektodawc\303\263w\0prokariot\303\263w\0prokonsuli\0"
    "prokonsul\303\263w\0proksenos\303\263w\0proktolog\303\263w\0prokurator\303\263w\0prokurent\303\263w\0prokurzyst\303\263w\0prolegomen\303\263w\0proletariatczyk\303\263w\0"
    "prolifer\303\263w\0promieniomierzy\0prominent\303\263w\0promotor\303\263w\0pronaserowc\303\263w\0propagandyst\303\263w\0propagandzist\303\263w\0propagator\303\263w\0"
    "propedeutyk\303\263w\0propinator\303\263w\0propretor\303\263w\0prorektor\303\263w\0prorok\303\263w\0prorynkowc\303\263w\0prosektor\303\263w\0prostak\303\263w\0"
    "proszalnik\303\263w\0protagonist\303\263w\0protekcjonist\303\263w\0protektor\303\263w\0protestant\303\263w\0protetyk\303\263w\0proteus\303\263w\0protoarchimandryt\303\263w\0"
    "protodiakon\303\263w\0protokolant\303\263w\0protokolist\303\263w\0protok\303\263lant\303\263w\0protoplast\303\263w\0protopop\303\263w\0protoprezbiter\303\263w\0protozoolog\303\263w\0"
    "protozo\303\263w\0proudhonist\303\263w\0provider\303\263w\0prowidencjalist\303\263w\0prowincja\305\202\303\263w\0prowincjonalist\303\263w\0prowincjona\305\202\303\263w\0prowizor\303\263w\0"
    "prowodyr\303\263w\0prowokator\303\263w\0prowok\303\263w\0prozaik\303\263w\0prozator\303\263w\0prozelit\303\263w\0prozodyst\303\263w\0prozopagnostyk\303\263w\0"
    "pro\305\233cin\0pro\305\233cin\303\263w\0prudonist\303\263w\0prusak\303\263w\0prymas\303\263w\0prymatolog\303\263w\0prymicjant\303\263w\0prymist\303\263w\0"
    "prymitywist\303\263w\0prymityw\303\263w\0prymus\303\263w\0pryncypa\305\202\303\263w\0pryncypialist\303\263w\0prytan\303\263w\0prywaciarzy\0prywaciarz\303\263w\0"
    "prywatniak\303\263w\0przebiera\305\204c\303\263w\0przebojowc\303\263w\0przecher\0przecher\303\263w\0przechowalnik\303\263w\0przechowawc\303\263w\0przechrzt\0"
    "przechrzt\303\263w\0przechy\305\202omierzy\0przeciwkandydat\303\263w\0przeciwlotnik\303\263w\0przeciwnik\303\263w\0przeci\304\231tniach\303\263w\0przeci\304\231tniak\303\263w\0przedmiotowc\303\263w\0"
    "przedm\303\263wc\303\263w\0przedneandertalczyk\303\263w\0przednik\303\263w\0przedr\303\263bc\303\263w\0przedsi\304\231biorc\303\263w\0przedstawieniowc\303\263w\0przedszkolak\303\263w\0przedzawa\305\202owc\303\263w\0"
    "przekl\304\231tnik\303\263w\0przekor\0przekor\303\263w\0przek\305\202adkarzy\0przek\305\202adkarz\303\263w\0przelotowc\303\263w\0przemys\305\202owc\303\263w\0przemytnik\303\263w\0"
    "przem\304\205drzalc\303\263w\0przeniewierc\303\263w\0przeor\303\263w\0przepisodawc\303\263w\0przep\305\202ywomierzy\0przep\305\202ywomierz\303\263w\0przesiedle\305\204c\303\263w\0przest\304\231pc\303\263w\0"
    "przeszkodowc\303\263w\0przetacznik\303\263w\0przetw\303\263rc\303\263w\0przewlekarzy\0przewlekarz\303\263w\0przewodnik\303\263w\0przewo\305\272nik\303\263w\0przewrotnik\303\263w\0"
    "prze\305\202adowc\303\263w\0prze\305\202ajowc\303\263w\0prze\305\233ladowc\303\263w\0prze\305\233miewc\303\263w\0przodownik\303\263w\0przybierkarzy\0przyb\305\202\304\231d\0przyb\305\202\304\231d\303\263w\0"
    "przyczepowc\303\263w\0przyczynkarzy\0przydzia\305\202obiorc\303\263w\0przydzia\305\202odawc\303\263w\0przypisa\305\204c\303\263w\0przypochlebc\303\263w\0przyrodnik\303\263w\0przyrodoznawc\303\263w\0"
    "przyspieszeniomierzy\0przystojniach\303\263w\0przystojniak\303\263w\0przytomniak\303\263w\0przyw\303\263dc\303\263w\0przyw\305\202ok\0przyw\305\202ok\303\263w\0przy\305\233pieszeniomierzy\0"
    "prz\304\231dzalnik\303\263w\0prz\304\231dzarzy\0pr\303\263bkarzy\0pr\303\263\305\274niak\303\263w\0pr\303\263\305\274niomierzy\0pr\304\205dobiorc\303\263w\0pr\304\205domierzy\0pr\304\205domierz\303\263w\0"
    "pr\304\205do\305\274erc\303\263w\0pr\304\231dko\305\233ciomierzy\0pr\304\231gierzy\0pr\304\231gierz\303\263w\0psalmist\303\263w\0psalmograf\303\263w\0psa\305\202terzy\0psa\305\202terz\303\263w\0"
    "pseudoaktor\303\263w\0pseudoartyst\303\263w\0pseudoarystokrat\303\263w\0pseudodemokrat\303\263w\0pseudodyplomat\303\263w\0pseudofan\303\263w\0pseudofilozof\303\263w\0pseudointelektualist\303\263w\0"
    "pseudointeligent\303\263w\0pseudoklasyk\303\263w\0pseudokomunist\303\263w\0pseudolekarzy\0pseudonaukowc\303\263w\0pseudopatriot\303\263w\0pseudopodi\303\263w\0pseudopolityk\303\263w\0"
    "pseudoteoretyk\303\263w\0pseudoturyst\303\263w\0pseudowytw\303\263rc\303\263w\0psiajuch\0psiajuch\303\263w\0psianog\303\263w\0psiarzy\0psiawiar\0"
    "psiawiar\303\263w\0psor\303\263w\0psotnik\303\263w\0psuj\0psuj\303\263w\0psychagog\303\263w\0psychastenik\303\263w\0psychastenotymik\303\263w\0"
    "psychiatr\303\263w\0psychoanalityk\303\263w\0psychobiolog\303\263w\0psychodelik\303\263w\0psychodiagnostyk\303\263w\0psychodiagnost\303\263w\0psychodydaktyk\303\263w\0psychofan\303\263w\0"
    "psychofarmakolog\303\263w\0psychofizjolog\303\263w\0psychofizjonomik\303\263w\0psychofizyk\303\263w\0psychognostyk\303\263w\0psychografolog\303\263w\0psychograf\303\263w\0psychokinetyk\303\263w\0"
    "psycholingwist\303\263w\0psychologist\303\263w\0psycholog\303\263w\0psychometr\303\263w\0psychoneurolog\303\263w\0psychoneurotyk\303\263w\0psychopatolog\303\263w\0psychopat\303\263w\0"
    "psychopedagog\303\263w\0psychopomp\303\263w\0psychosocjolog\303\263w\0psychostenik\303\263w\0psychotechnik\303\263w\0psychoterapeut\303\263w\0psychotronik\303\263w\0psychotyk\303\263w\0"
    "pszczelarzy\0pszczelarz\303\263w\0ptasznik\303\263w\0publicyst\303\263w\0pucybut\303\263w\0puczyst\303\263w\0pudlarzy\0pudlarz\303\263w\0"
    "puentylist\303\263w\0puer\303\263w\0puklerzy\0puklerz\303\263w\0puller\303\263w\0pulmonolog\303\263w\0pulpist\303\263w\0pulsomierzy\0"
    "pulsomierz\303\263w\0puncher\303\263w\0punczer\303\263w\0punkowc\303\263w\0punkrockman\303\263w\0punkrockowc\303\263w\0punktualist\303\263w\0punk\303\263w\0"
    "purpurat\303\263w\0purusz\0purusz\303\263w\0puryfikaterzy\0puryfikator\303\263w\0puryst\303\263w\0pusa\305\204czyk\303\263w\0puseist\303\263w\0"
    "pustelnik\303\263w\0puszkarzy\0puzonist\303\263w\0pu\305\202kownik\303\263w\0pyknik\303\263w\0pyr\0pyr\303\263w\0py\305\202omierzy\0"
    "p\303\263\305\202amator\303\263w\0p\303\263\305\202analfabet\303\263w\0p\303\263\305\202anio\305\202\303\263w\0p\303\263\305\202arystokrat\303\263w\0p\303\263\305\202ch\305\202op\303\263w\0p\303\263\305\202demokrat\303\263w\0p\303\263\305\202etatowc\303\263w\0p\303\263\305\202faszyst\303\263w\0"
    "p\303\263\305\202finalist\303\263w\0p\303\263\305\202idiot\303\263w\0p\303\263\305\202inteligent\303\263w\0p\303\263\305\202marato\305\204czyk\303\263w\0p\303\263\305\202ob\305\202\304\205ka\305\204c\303\263w\0p\303\263\305\202pancerzy\0p\303\263\305\202pan\303\263w\0p\303\263\305\202rolnik\303\263w\0"
    "p\303\263\305\202szale\305\204c\303\263w\0p\303\263\305\202toraroczniak\303\263w\0p\303\263\305\202wariat\303\263w\0p\303\263\305\202zawodowc\303\263w\0p\303\263\305\202\305\274o\305\202nierzy\0p\304\205tnik\303\263w\0p\304\231cherzowc\303\263w\0p\304\231cherzy\0"
    "p\304\231cherz\303\263w\0p\304\231taczyn\0p\304\231taczyn\303\263w\0p\304\231tlarzy\0p\305\202acobiorc\303\263w\0p\305\202aks\0p\305\202aks\303\263w\0p\305\202anetnik\303\263w\0"
    "p\305\202atnerzy\0p\305\202atnerz\303\263w\0p\305\202atnik\303\263w\0p\305\202k\303\263w\0p\305\202otkarzy\0p\305\202uczkarzy\0p\305\202ukarzy\0p\305\202yciarzy\0"
    "p\305\202ytkarzy\0p\305\202ytoman\303\263w\0p\305\202ywak\303\263w\0p\305\202ywomierzy\0p\305\202ywomierz\303\263w\0qumranolog\303\263w\0rabatyjczyk\303\263w\0rabinist\303\263w\0"
    "rabin\303\263w\0rabulist\303\263w\0rachityk\303\263w\0rachmistrz\303\263w\0racjonalist\303\263w\0racjonalizator\303\263w\0radarowc\303\263w\0radarzyst\303\263w\0"
    "radc\303\263w\0radiestet\303\263w\0radiest\303\263w\0radioabonent\303\263w\0radioamator\303\263w\0radioastronom\303\263w\0radiobiolog\303\263w\0radiochemik\303\263w\0"
    "radioelektronik\303\263w\0radioelektryk\303\263w\0radioenergoterapeut\303\263w\0radiofonizator\303\263w\0radioliniowc\303\263w\0radiolog\303\263w\0radiomechanik\303\263w\0radiomonter\303\263w\0"
    "radioodbiorc\303\263w\0radiooficer\303\263w\0radiooperator\303\263w\0radiopaj\304\231czarzy\0radiopaj\304\231czarz\303\263w\0radioreporter\303\263w\0radiotechnik\303\263w\0radiotelegrafist\303\263w\0"
    "radioterapeut\303\263w\0radiot\303\263w\0radiowc\303\263w\0radiowysoko\305\233ciomierzy\0radiowysoko\305\233ciomierz\303\263w\0radykalist\303\263w\0radyka\305\202\303\263w\0radzist\303\263w\0"
    "rad\305\272put\303\263w\0rad\305\274put\303\263w\0rad\305\274\303\263w\0rafinator\303\263w\0rafiner\303\263w\0rajc\303\263w\0rajdowc\303\263w\0rajfur\0"
    "rajfur\303\263w\0rajtar\303\263w\0rajzer\303\263w\0raj\303\263w\0rakarzy\0rakarz\303\263w\0rakietnik\303\263w\0rakietowc\303\263w\0"
    "rakszas\303\263w\0ramiarzy\0ramiarz\303\263w\0ranczer\303\263w\0rangers\303\263w\0ranger\303\263w\0rangu\305\204czyk\303\263w\0raper\303\263w\0"
    "rapman\303\263w\0rapowc\303\263w\0rapper\303\263w\0rapsod\303\263w\0raptularzy\0raptularz\303\263w\0raptus\303\263w\0rar\303\263w\0"
    "rasist\303\263w\0raskolnik\303\263w\0rastaman\303\263w\0rastman\303\263w\0ras\303\263w\0ratownik\303\263w\0ratyzbo\305\204czyk\303\263w\0raubritter\303\263w\0"
    "rawe\305\204czyk\303\263w\0raznoczy\305\204c\303\263w\0rdzeniarzy\0rdzeniarz\303\263w\0reakcjonist\303\263w\0realist\303\263w\0realizator\303\263w\0reali\303\263w\0"
    "reanimator\303\263w\0reasekurator\303\263w\0rebeliant\303\263w\0rebelizant\303\263w\0recenzent\303\263w\0recepcjonist\303\263w\0rechabit\303\263w\0recydywist\303\263w\0"
    "recytator\303\263w\0redaktor\303\263w\0redemptoryst\303\263w\0reducent\303\263w\0redukcjonist\303\263w\0redutowc\303\263w\0redystrybutor\303\263w\0reedukator\303\263w\0"
    "reeksporter\303\263w\0reemigrant\303\263w\0refektarzy\0referendarzy\0referendarz\303\263w\0referent\303\263w\0refleksolog\303\263w\0reflektant\303\263w\0"
    "reformator\303\263w\0reformat\303\263w\0reformist\303\263w\0refrenist\303\263w\0refusenik\303\263w\0regalist\303\263w\0regali\303\263w\0regatowc\303\263w\0"
    "regens\303\263w\0regent\303\263w\0regestrator\303\263w\0regimentarzy\0regimentarz\303\263w\0regionalist\303\263w\0registrator\303\263w\0regnant\303\263w\0"
    "rehabilitant\303\263w\0reist\303\263w\0rejent\303\263w\0rejestrator\303\263w\0rejs\303\263w\0rekabit\303\263w\0reketer\303\263w\0reketier\303\263w\0"
    "rekieter\303\263w\0rekietier\303\263w\0rekist\303\263w\0reklamiarzy\0reklamodawc\303\263w\0reklamowc\303\263w\0rekolekcjonist\303\263w\0rekolektant\303\263w\0"
    "rekonstruktor\303\263w\0rekonwalescent\303\263w\0rekordzist\303\263w\0rekruter\303\263w\0rekrut\303\263w\0reksist\303\263w\0rektor\303\263w\0rekwizytor\303\263w\0"
    "relatywist\303\263w\0religiant\303\263w\0religiolog\303\263w\0religioznawc\303\263w\0reliktowc\303\263w\0relikwiarzy\0relikwiarz\303\263w\0remiech\303\263w\0"
    "remisjer\303\263w\0remitend\303\263w\0remitent\303\263w\0remonstrant\303\263w\0remontowc\303\263w\0rencist\303\263w\0renegat\303\263w\0renowator\303\263w\0"
    "rentgenolog\303\263w\0rentgenotechnik\303\263w\0rentier\303\263w\0rentobiorc\303\263w\0reorganizator\303\263w\0repatriant\303\263w\0reperator\303\263w\0repetent\303\263w\0"
    "repetytor\303\263w\0replikant\303\263w\0reporta\305\274okomentarzy\0reporta\305\274yst\303\263w\0reporterzyn\303\263w\0reporter\303\263w\0repozyt\303\263w\0represali\303\263w\0"
    "reprezentant\303\263w\0researcher\303\263w\0reserczer\303\263w\0respicjent\303\263w\0respondent\303\263w\0restant\303\263w\0restaurator\303\263w\0restytucjonalist\303\263w\0"
    "retiarius\303\263w\0retman\303\263w\0retor\303\263w\0retuszer\303\263w\0reumatolog\303\263w\0reumatyk\303\263w\0rewalczyk\303\263w\0rewan\305\274yst\303\263w\0"
    "rewelator\303\263w\0rewelers\303\263w\0rewident\303\263w\0rewindykator\303\263w\0rewizjonist\303\263w\0rewizor\303\263w\0rewolucjonist\303\263w\0rewolwerowc\303\263w\0"
    "rewriter\303\263w\0rex\303\263w\0rezerwist\303\263w\0rezolut\303\263w\0rezoner\303\263w\0rezun\303\263w\0rezydent\303\263w\0re\305\274imowc\303\263w\0"
    "re\305\274ymowc\303\263w\0re\305\274yser\303\263w\0riaza\305\204czyk\303\263w\0rider\303\263w\0rijadczyk\303\263w\0rikszarzy\0roader\303\263w\0robinson\303\263w\0"
    "robociarzy\0robociarz\303\263w\0robotnik\303\263w\0robotyk\303\263w\0rockandrollowc\303\263w\0rockendrolowc\303\263w\0rockers\303\263w\0rocker\303\263w\0"
    "rockfan\303\263w\0rockman\303\263w\0rockmen\303\263w\0rockowc\303\263w\0roczniak\303\263w\0rocznikarzy\0rocznikarz\303\263w\0rodak\303\263w\0"
    "rodyjczyk\303\263w\0rodzimak\303\263w\0rodzimiak\303\263w\0rohaty\305\204c\303\263w\0rojalist\303\263w\0rolkarzy\0rolkarz\303\263w\0rolkowc\303\263w\0"
    "roller\303\263w\0rolnik\303\263w\0rolownik\303\263w\0romanist\303\263w\0romansopisarzy\0romansopisarz\303\263w\0romantyk\303\263w\0ronin\303\263w\0"
    "rorantyst\303\263w\0rosomierzy\0rosomierz\303\263w\0rostrucharzy\0rostrucharz\303\263w\0roszarnik\303\263w\0rotmistrz\303\263w\0rotterdamczyk\303\263w\0"
    "rowerzyst\303\263w\0rozbijak\303\263w\0rozbiorc\303\263w\0rozbojowc\303\263w\0rozb\303\263jnik\303\263w\0rozchy\305\202omierzy\0rozchy\305\202omierz\303\263w\0rozczochra\305\204c\303\263w\0"
    "rozdawc\303\263w\0rozjemc\303\263w\0rozkazodawc\303\263w\0rozkoszniak\303\263w\0rozkurz\303\263w\0rozliczeniowc\303\263w\0rozm\303\263wc\303\263w\0rozparze\305\204c\303\263w\0"
    "rozpustnik\303\263w\0rozrabiak\303\263w\0rozrzutnik\303\263w\0rozrz\304\205dc\303\263w\0rozr\303\263bkarzy\0rozsadnik\303\263w\0roztrzepa\305\204c\303\263w\0rozwodnik\303\263w\0"
    "rozwydrze\305\204c\303\263w\0roz\305\202amc\303\263w\0roz\305\202amowc\303\263w\0ro\305\233lino\305\274erc\303\263w\0rubach\0rubach\303\263w\0ruchowc\303\263w\0rudnik\303\263w\0"
    "rudzielc\303\263w\0rugbist\303\263w\0rugbyst\303\263w\0runolog\303\263w\0rupieciarzy\0rupieciarz\303\263w\0ruralist\303\263w\0rurarzy\0"
    "rurarz\303\263w\0rurmistrz\303\263w\0rusofob\303\263w\0rusycyst\303\263w\0rusyfikator\303\263w\0ruszciarzy\0ruszciarz\303\263w\0rusznikarzy\0"
    "rutenist\303\263w\0rutyniarzy\0rutynist\303\263w\0rybak\303\263w\0ryba\305\202t\303\263w\0rybitw\303\263w\0rycerzy\0rycerz\303\263w\0"
    "rycza\305\202towc\303\263w\0rygoryst\303\263w\0rykszarzy\0rymarzy\0rymarz\303\263w\0rymoklet\303\263w\0rymopis\303\263w\0rymotw\303\263rc\303\263w\0"
    "rynkowc\303\263w\0rynniarzy\0rynniarz\303\263w\0rypa\305\202\303\263w\0rysownik\303\263w\0rytmik\303\263w\0rytownik\303\263w\0rytualist\303\263w\0"
    "ryzykant\303\263w\0rzecznik\303\263w\0rzeczoznawc\303\263w\0rzemiech\0rzemiech\303\263w\0rzemie\305\233lnik\303\263w\0rzeszotnik\303\263w\0rzeszowiak\303\263w\0"
    "rzezak\303\263w\0rzeza\305\204c\303\263w\0rze\305\272biarzy\0rze\305\272nik\303\263w\0rzutkowc\303\263w\0rz\304\205dc\303\263w\0rz\304\205piarzy\0rz\304\205piarz\303\263w\0"
    "rz\304\231po\305\202\0rz\304\231po\305\202\303\263w\0r\303\263wie\305\233nik\303\263w\0r\303\263wniach\0r\303\263wniach\303\263w\0r\303\263wniak\303\263w\0r\303\263\305\274d\305\274karzy\0r\303\263\305\274d\305\274karz\303\263w\0"
    "r\303\263\305\274noplemie\305\204c\303\263w\0r\303\263\305\274nowierc\303\263w\0r\303\263\305\274okrzy\305\274owc\303\263w\0r\304\231kawicznik\303\263w\0r\304\231kodzielnik\303\263w\0sabataist\303\263w\0sabatianist\303\263w\0sabatyst\303\263w\0"
    "sabat\303\263w\0sabeist\303\263w\0sabejczyk\303\263w\0sabota\305\274yst\303\263w\0sabr\0sabr\303\263w\0sachem\303\263w\0sadomasochist\303\263w\0"
    "sadownik\303\263w\0saduceuszy\0saduceusz\303\263w\0sadyst\303\263w\0safandu\305\202\0safandu\305\202\303\263w\0sahajdacznik\303\263w\0sahib\303\263w\0"
    "said\303\263w\0saintsimonist\303\263w\0sajdacznik\303\263w\0sajerzy\0sajgo\305\204czyk\303\263w\0sajkowc\303\263w\0sakramentali\303\263w\0sakramentarzy\0"
    "saksofonist\303\263w\0salaszyst\303\263w\0salchow\303\263w\0saletyn\303\263w\0salonowc\303\263w\0salwadorczyk\303\263w\0salzburczyk\303\263w\0samarczyk\303\263w\0"
    "samc\303\263w\0samob\303\263jc\303\263w\0samochodowc\303\263w\0samochodziarzy\0samochwalc\303\263w\0samochwa\305\202\0samochwa\305\202\303\263w\0samodzier\305\274awc\303\263w\0"
    "samodzier\305\274c\303\263w\0samogoniarzy\0samogoniarz\303\263w\0samolikwidator\303\263w\0samolub\303\263w\0samorz\304\205dowc\303\263w\0samotnik\303\263w\0samouk\303\263w\0"
    "samow\305\202adc\303\263w\0samozwa\305\204c\303\263w\0samuraj\303\263w\0sanator\303\263w\0sana\305\204czyk\303\263w\0sandinist\303\263w\0sandinowc\303\263w\0sandomirian\303\263w\0"
    "sandwichman\303\263w\0saneczkarzy\0saneczkarz\303\263w\0sangwinik\303\263w\0sanijczyk\303\263w\0sanitari\303\263w\0sankiulot\303\263w\0sanmary\305\204czyk\303\263w\0"
    "sannjasin\303\263w\0sansalwadorczyk\303\263w\0sanskrytolog\303\263w\0santon\303\263w\0santosyjczyk\303\263w\0saper\303\263w\0saragosyjczyk\303\263w\0sardar\303\263w\0"
    "sarkast\303\263w\0sarmat\303\263w\0satanist\303\263w\0satelit\303\263w\0satrap\303\263w\0saturnali\303\263w\0satyrian\303\263w\0satyryk\303\263w\0"
    "satyr\303\263w\0sawant\303\263w\0scenariopisarzy\0scenarzyst\303\263w\0scenograf\303\263w\0scenopisarzy\0scenopisarz\303\263w\0scenopis\303\263w\0"
    "sceptyk\303\263w\0schematyst\303\263w\0schizmatyk\303\263w\0schizofrenik\303\263w\0schizoid\303\263w\0schizotymik\303\263w\0schlisselburczyk\303\263w\0scholarch\303\263w\0"
    "scholar\303\263w\0scholastyk\303\263w\0scholiast\303\263w\0schroniskowc\303\263w\0schy\305\202kowc\303\263w\0scjatyk\303\263w\0scjentolog\303\263w\0scjentyst\303\263w\0"
    "scrabblist\303\263w\0scriptor\303\263w\0secesjonist\303\263w\0sedativ\303\263w\0seda\305\204czyk\303\263w\0sefardyjczyk\303\263w\0segregacjonist\303\263w\0seid\303\263w\0"
    "seigneur\303\263w\0sejsmik\303\263w\0sejsmolog\303\263w\0sekciarzy\0sekretarzy\0sekser\303\263w\0seksist\303\263w\0seksoholik\303\263w\0"
    "seksoman\303\263w\0seksturyst\303\263w\0seksuolog\303\263w\0sekundant\303\263w\0sekundomierzy\0sekundomierz\303\263w\0sekutnik\303\263w\0sekwestrator\303\263w\0"
    "selekcjoner\303\263w\0selekcjonist\303\263w\0selenit\303\263w\0selenochemik\303\263w\0selenolog\303\263w\0selenonaut\303\263w\0selfmademan\303\263w\0semantyk\303\263w\0"
    "semazjolog\303\263w\0semen\303\263w\0seminarzyst\303\263w\0semiolog\303\263w\0semiotyk\303\263w\0semitolog\303\263w\0semityst\303\263w\0senator\303\263w\0"
    "senili\303\263w\0senior\303\263w\0sensat\303\263w\0sensualist\303\263w\0sentencjonarzy\0sentymentalist\303\263w\0separacjonist\303\263w\0separatyst\303\263w\0"
    "serafin\303\263w\0seraskier\303\263w\0sercowc\303\263w\0serdar\303\263w\0serolog\303\263w\0serowar\303\263w\0serwilist\303\263w\0serwisant\303\263w\0"
    "serwismen\303\263w\0serwitor\303\263w\0setnik\303\263w\0seulczyk\303\263w\0sewastopolczyk\303\263w\0sewilczyk\303\263w\0sfosowc\303\263w\0sharpowc\303\263w\0"
    "sherlock\303\263w\0shintoist\303\263w\0shogun\303\263w\0shopoholik\303\263w\0showman\303\263w\0siarkomierzy\0siarkomierz\303\263w\0siatkarzy\0"
    "siatkarz\303\263w\0siciarzy\0siciarz\303\263w\0siczowc\303\263w\0sieciarzy\0sieciarz\303\263w\0siecioholik\303\263w\0siedmiowc\303\263w\0"
    "sielankopisarzy\0sielankopisarz\303\263w\0siene\305\204czyk\303\263w\0sienkiewiczian\303\263w\0sienkiewiczolog\303\263w\0sier\305\274ant\303\263w\0siewc\303\263w\0signor\303\263w\0"
    "sikh\303\263w\0silesiac\303\263w\0silesiak\303\263w\0silnikowc\303\263w\0singapurczyk\303\263w\0singlist\303\263w\0sinolog\303\263w\0sintoist\303\263w\0"
    "siodlarzy\0siodlarz\303\263w\0siogun\303\263w\0siostrzan\303\263w\0siostrze\305\204c\303\263w\0siromach\303\263w\0sitarzy\0sitarz\303\263w\0"
    "sitter\303\263w\0siudr\303\263w\0si\303\263dmoklasist\303\263w\0si\305\202omierzy\0si\305\202omierz\303\263w\0skacist\303\263w\0skald\303\263w\0skalnik\303\263w\0"
    "skamandryt\303\263w\0skandalist\303\263w\0skandynawist\303\263w\0skandynawolog\303\263w\0skarbnik\303\263w\0skarbowc\303\263w\0skartabell\303\263w\0skar\305\274ypyt\0"
    "skar\305\274ypyt\303\263w\0skateboardzist\303\263w\0skateowc\303\263w\0skater\303\263w\0skatolog\303\263w\0skaut\303\263w\0skaza\305\204c\303\263w\0skejt\303\263w\0"
    "skeletonist\303\263w\0skiffist\303\263w\0skifist\303\263w\0skiflowc\303\263w\0skinhead\303\263w\0skin\303\263w\0skipper\303\263w\0skirtotoid\303\263w\0"
    "skirtotymik\303\263w\0skitowc\303\263w\0sklepiczarzy\0sklepiczarz\303\263w\0sklepikarzy\0sklepikarz\303\263w\0sklerotyk\303\263w\0skner\0"
    "skner\303\263w\0skokomierzy\0skokomierz\303\263w\0skoliotyk\303\263w\0skopc\303\263w\0skopijczyk\303\263w\0skotarzy\0skotarz\303\263w\0"
    "skotyst\303\263w\0skrablist\303\263w\0skrablowc\303\263w\0skrawarzy\0skrawarz\303\263w\0skrupulant\303\263w\0skrupulat\303\263w\0skrutator\303\263w\0"
    "skryb\303\263w\0skryptor\303\263w\0skrytkarzy\0skrytob\303\263jc\303\263w\0skr\304\231tomierzy\0skr\304\231tomierz\303\263w\0skuba\305\204c\303\263w\0skurczysyn\303\263w\0"
    "skurkowa\305\204c\303\263w\0skurwysyn\303\263w\0skuterzyst\303\263w\0skwapliwc\303\263w\0skwater\303\263w\0sk\303\263rnik\303\263w\0sk\304\205pc\303\263w\0sk\304\205piarzy\0"
    "sk\305\202adownik\303\263w\0slalomist\303\263w\0slalomowc\303\263w\0slavic\303\263w\0slawik\303\263w\0slawist\303\263w\0sloganiarzy\0sloganiarz\303\263w\0"
    "sloganist\303\263w\0smanker\303\263w\0smard\303\263w\0smarownik\303\263w\0smerd\0smerd\303\263w\0smolarzy\0smolarz\303\263w\0"
    "smurd\303\263w\0smyczkowc\303\263w\0snajper\303\263w\0snob\303\263w\0snookerzyst\303\263w\0snowboarder\303\263w\0snowboardzist\303\263w\0snycerzy\0"
    "sobiepan\303\263w\0socjaldarwinist\303\263w\0socjaldemokrat\303\263w\0socjalist\303\263w\0socjallibera\305\202\303\263w\0socjalpacyfist\303\263w\0socjalreformist\303\263w\0socjalszowinist\303\263w\0"
    "socja\305\202\303\263w\0socjobiolog\303\263w\0socjocybernetyk\303\263w\0socjograf\303\263w\0socjolingwist\303\263w\0socjolog\303\263w\0socjometryk\303\263w\0socjopat\303\263w\0"
    "socjotechnik\303\263w\0socjoterapeut\303\263w\0socrealist\303\263w\0sodalis\303\263w\0sodomit\303\263w\0sodowiarzy\0sodowiarz\303\263w\0soferim\303\263w\0"
    "sofijczyk\303\263w\0sofist\303\263w\0sofrolog\303\263w\0softballist\303\263w\0sojusznik\303\263w\0sokist\303\263w\0sokolnik\303\263w\0solankomierzy\0"
    "solankomierz\303\263w\0solarzy\0solarz\303\263w\0solenizant\303\263w\0solfatar\0solfatar\303\263w\0solicytator\303\263w\0solidarno\305\233ciowc\303\263w\0"
    "solidaryst\303\263w\0solipsyst\303\263w\0solist\303\263w\0solnik\303\263w\0solomierzy\0solomierz\303\263w\0somatotonik\303\263w\0sommelier\303\263w\0"
    "somnambulik\303\263w\0somnambulist\303\263w\0sonda\305\274yst\303\263w\0sopranist\303\263w\0sopran\303\263w\0sorabist\303\263w\0sortomierzy\0sortomierz\303\263w\0"
    "sortymentyst\303\263w\0soteriolog\303\263w\0sowar\303\263w\0sowcho\305\272nik\303\263w\0sowieciarzy\0sowietolog\303\263w\0sowieto\305\274erc\303\263w\0sowiet\303\263w\0"
    "sowizdrza\305\202\303\263w\0sozolog\303\263w\0so\305\202dat\303\263w\0so\305\202tys\303\263w\0spadkobierc\303\263w\0spadkobiorc\303\263w\0spadkodawc\303\263w\0spadkomierzy\0"
    "spadkomierz\303\263w\0spadochroniarzy\0spadomierzy\0spadomierz\303\263w\0spahis\303\263w\0spah\303\263w\0spamer\303\263w\0spammer\303\263w\0"
    "sparingpartner\303\263w\0sparringpartner\303\263w\0spartakowc\303\263w\0spartakusowc\303\263w\0spartiat\303\263w\0spawalnik\303\263w\0spazmatyk\303\263w\0speaker\303\263w\0"
    "specjalist\303\263w\0spedytor\303\263w\0spektator\303\263w\0spekulant\303\263w\0speleolog\303\263w\0spermatozo\303\263w\0spichlerzy\0spichlerz\303\263w\0"
    "spichrzy\0spichrz\303\263w\0spiekalnik\303\263w\0spiker\303\263w\0spinningist\303\263w\0spinningowc\303\263w\0spirituals\303\263w\0spirytualist\303\263w\0"
    "spirytuali\303\263w\0spirytua\305\202\303\263w\0spirytyst\303\263w\0spiskowc\303\263w\0spodniarzy\0spodniarz\303\263w\0spoinomierzy\0spoinomierz\303\263w\0"
    "spokojnik\303\263w\0spoli\303\263w\0spondyliatr\303\263w\0sponsor\303\263w\0spornik\303\263w\0sportowc\303\263w\0sportsmen\303\263w\0spotters\303\263w\0"
    "spowiednik\303\263w\0spo\305\202ecznik\303\263w\0spo\305\202emowc\303\263w\0spo\305\274ywc\303\263w\0sprawc\303\263w\0sprawozdawc\303\263w\0sprayowc\303\263w\0sprejowc\303\263w\0"
    "sprinter\303\263w\0spro\305\233nik\303\263w\0spryciarzy\0spryciarz\303\263w\0sprzedawczyk\303\263w\0sprzedawc\303\263w\0sprzymierze\305\204c\303\263w\0spr\304\231\305\274ystomierzy\0"
    "spychotechnik\303\263w\0sp\303\263dniczkarzy\0sp\303\263dniczkarz\303\263w\0sp\303\263\305\202dzielc\303\263w\0squatters\303\263w\0squatter\303\263w\0stachanowc\303\263w\0stalingradczyk\303\263w\0"
    "stalinist\303\263w\0stalinowc\303\263w\0stalker\303\263w\0stalorytnik\303\263w\0stalownik\303\263w\0stambulczyk\303\263w\0stambu\305\202czyk\303\263w\0stangret\303\263w\0"
    "stanlejczyk\303\263w\0staroczech\303\263w\0starointeligent\303\263w\0starokatolik\303\263w\0staroobrz\304\231dowc\303\263w\0staroportfelowc\303\263w\0starost\303\263w\0starowierc\303\263w\0"
    "starowier\303\263w\0starowin\0starowink\303\263w\0starowin\303\263w\0staro\305\233cic\303\263w\0staro\305\274ytnik\303\263w\0starszak\303\263w\0starter\303\263w\0"
    "staruch\303\263w\0statyk\303\263w\0statystyk\303\263w\0statyst\303\263w\0stawiarzy\0stawiarz\303\263w\0sta\305\204czyk\303\263w\0sta\305\274yst\303\263w\0"
    "stelmach\303\263w\0stemplarzy\0stemplownik\303\263w\0stenograf\303\263w\0stenotypist\303\263w\0stereograf\303\263w\0stereotyper\303\263w\0sternik\303\263w\0"
    "sterobolik\303\263w\0steward\303\263w\0stiliag\303\263w\0stiukarzy\0stiukarz\303\263w\0stoczniowc\303\263w\0stoik\303\263w\0stolarzy\0"
    "stolikarzy\0stolikowc\303\263w\0stolnik\303\263w\0stomatolog\303\263w\0stoper\303\263w\0sto\305\202ownik\303\263w\0strace\305\204c\303\263w\0straganiarzy\0"
    "strasburczyk\303\263w\0strategik\303\263w\0strateg\303\263w\0stratygraf\303\263w\0stra\305\274ak\303\263w\0stra\305\274nik\303\263w\0streber\303\263w\0streetworker\303\263w\0"
    "stresolog\303\263w\0stringer\303\263w\0striptizer\303\263w\0strogonow\303\263w\0strok\303\263w\0strongman\303\263w\0strongmen\303\263w\0stronnik\303\263w\0"
    "strukturalist\303\263w\0strumieniomierzy\0strycharzy\0stryj\303\263w\0stryk\303\263w\0strza\305\202okrzy\305\274owc\303\263w\0strzelc\303\263w\0strz\304\231pig\304\231b\303\263w\0"
    "str\303\263\305\274\303\263w\0studencin\0studencin\303\263w\0student\303\263w\0studi\303\263w\0studniarzy\0studniarz\303\263w\0studyt\303\263w\0"
    "stumetrowc\303\263w\0stupajk\303\263w\0stupaj\303\263w\0stuttgartczyk\303\263w\0stw\303\263rc\303\263w\0stygmatyk\303\263w\0stylistyk\303\263w\0stylist\303\263w\0"
    "stylit\303\263w\0stylizator\303\263w\0stypendyst\303\263w\0styropianowc\303\263w\0st\304\231\305\274eniomierzy\0subaltern\303\263w\0subdelegat\303\263w\0subdiakon\303\263w\0"
    "subiektywist\303\263w\0subiekt\303\263w\0sublaponoid\303\263w\0sublokator\303\263w\0subskrybent\303\263w\0substytut\303\263w\0suchotnik\303\263w\0suezyjczyk\303\263w\0"
    "sufet\303\263w\0sufler\303\263w\0sufragan\303\263w\0sukcesor\303\263w\0sukiennik\303\263w\0sukinsyn\303\263w\0sukryjczyk\303\263w\0sumerolog\303\263w\0"
    "sumit\303\263w\0sunnit\303\263w\0superagent\303\263w\0superatlet\303\263w\0superbohater\303\263w\0supergwiazdor\303\263w\0superintendent\303\263w\0superior\303\263w\0"
    "superkomputerowc\303\263w\0superlider\303\263w\0superman\303\263w\0supermarato\305\204czyk\303\263w\0supermen\303\263w\0supermistrz\303\263w\0superoptymist\303\263w\0superrealist\303\263w\0"
    "superrecenzent\303\263w\0superrewizjonist\303\263w\0supersamc\303\263w\0supersprinter\303\263w\0supersurrealist\303\263w\0superszpieg\303\263w\0superterroryst\303\263w\0supervisor\303\263w\0"
    "superwizor\303\263w\0superw\305\202\303\263cz\304\231g\0superw\305\202\303\263cz\304\231g\303\263w\0superz\305\202oczy\305\204c\303\263w\0suplent\303\263w\0suplikant\303\263w\0suprematyst\303\263w\0surdologoped\303\263w\0"
    "surfer\303\263w\0surfist\303\263w\0surogator\303\263w\0surrealist\303\263w\0survivalowc\303\263w\0surwiwalowc\303\263w\0susceptant\303\263w\0suszarnik\303\263w\0"
    "suszarzy\0suszarz\303\263w\0sutener\303\263w\0suwa\305\204czyk\303\263w\0suweren\303\263w\0suwijczyk\303\263w\0suzeren\303\263w\0su\305\202tan\303\263w\0"
    "swak\303\263w\0swat\303\263w\0swawolnik\303\263w\0swingers\303\263w\0swojak\303\263w\0sybaryt\303\263w\0sybirak\303\263w\0sydnejczyk\303\263w\0"
    "syfilityk\303\263w\0sygnalist\303\263w\0sygnalizator\303\263w\0syjonist\303\263w\0sykofant\303\263w\0sylabist\303\263w\0sylabotonist\303\263w\0sylen\303\263w\0"
    "symbolist\303\263w\0symferopolczyk\303\263w\0symfonik\303\263w\0symfonist\303\263w\0sympatyk\303\263w\0symulant\303\263w\0symultanist\303\263w\0synchronist\303\263w\0"
    "syndykalist\303\263w\0syndyk\303\263w\0synergist\303\263w\0synglist\303\263w\0synkretyk\303\263w\0synob\303\263jc\303\263w\0synoda\305\202\303\263w\0synoptyk\303\263w\0"
    "synowc\303\263w\0syntagmat\303\263w\0syntetyk\303\263w\0syntonik\303\263w\0syn\303\263w\0syreniarzy\0systematyk\303\263w\0systematyzator\303\263w\0"
    "sytuacjonist\303\263w\0szablist\303\263w\0szabrownik\303\263w\0szachinszach\303\263w\0szachist\303\263w\0szach\303\263w\0szafarzy\0szafarz\303\263w\0"
    "szahid\303\263w\0szajch\303\263w\0szalbierzy\0szaleciarzy\0szale\305\204c\303\263w\0szalikowc\303\263w\0szaman\303\263w\0szambelan\303\263w\0"
    "szambiarzy\0szambiarz\303\263w\0szames\303\263w\0szampion\303\263w\0szanghajczyk\303\263w\0szansonist\303\263w\0szanta\305\274yst\303\263w\0szantman\303\263w\0"
    "szantymen\303\263w\0szaradzist\303\263w\0szarif\303\263w\0szarlatan\303\263w\0szaser\303\263w\0szasz\305\202ykarzy\0szatan\303\263w\0szatniarzy\0"
    "szatyn\303\263w\0szaulis\303\263w\0sza\305\202aput\0sza\305\202aput\303\263w\0sza\305\202awi\305\202\0sza\305\202awi\305\202\303\263w\0szczeciniak\303\263w\0szczelinomierzy\0"
    "szczelinomierz\303\263w\0szczeniak\303\263w\0szczotkarzy\0szczotkarz\303\263w\0szczudlarzy\0szczypiornist\303\263w\0szcz\304\231karzy\0szcz\304\231kowc\303\263w\0"
    "szcz\304\231\305\233ciarzy\0szcz\304\231\305\233liwc\303\263w\0szef\303\263w\0szeik\303\263w\0szejch\303\263w\0szejk\303\263w\0szekspirolog\303\263w\0szelm\0"
    "szelm\303\263w\0szeregowc\303\263w\0szermierzy\0szerp\303\263w\0szeryf\303\263w\0szewcowin\0szewcowin\303\263w\0szewczyk\303\263w\0"
    "szewczyn\303\263w\0szintoist\303\263w\0szkaplerzy\0szkaplerz\303\263w\0szklarniarzy\0szklarniowc\303\263w\0szklarzy\0szklarz\303\263w\0"
    "szkodnik\303\263w\0szkolak\303\263w\0szkoleniowc\303\263w\0szkop\303\263w\0szkutnik\303\263w\0szk\303\263\305\202karzy\0szk\303\263\305\202karz\303\263w\0szlachciur\303\263w\0"
    "szlachetk\303\263w\0szlagon\303\263w\0szlifierzy\0szlifierz\303\263w\0szmaciarzy\0szmaciarz\303\263w\0szmaj\0szmaj\303\263w\0"
    "szmalcownik\303\263w\0szminkarzy\0szmuglerzy\0szmuglerz\303\263w\0szmugler\303\263w\0szmuklerzy\0szmuklerz\303\263w\0szoferzyn\303\263w\0"
    "szofer\303\263w\0szogun\303\263w\0szopenian\303\263w\0szopenist\303\263w\0szopenograf\303\263w\0szopenolog\303\263w\0szopkarzy\0szopkarz\303\263w\0"
    "szopoholik\303\263w\0szosowc\303\263w\0szowinist\303\263w\0szo\305\202dr\303\263w\0szpachlarzy\0szpachlarz\303\263w\0szpadzist\303\263w\0szpalernik\303\263w\0"
    "szpaner\303\263w\0szpiegoman\303\263w\0szpieg\303\263w\0szpilman\303\263w\0szpitalnik\303\263w\0szprycer\303\263w\0szrociarzy\0sztabowc\303\263w\0"
    "sztabskapitan\303\263w\0sztabsoficer\303\263w\0sztangist\303\263w\0sztapler\303\263w\0sztauer\303\263w\0sztokholmczyk\303\263w\0sztorman\303\263w\0sztrasburczyk\303\263w\0"
    "sztubak\303\263w\0sztuc\0sztuc\303\263w\0sztukator\303\263w\0sztukmistrz\303\263w\0sztundyst\303\263w\0szturarzy\0szturarz\303\263w\0"
    "szturman\303\263w\0szturmowc\303\263w\0sztycharzy\0sztycharz\303\263w\0sztygar\303\263w\0sztywniak\303\263w\0szuan\303\263w\0szubienicznik\303\263w\0"
    "szubrawc\303\263w\0szuj\0szuj\303\263w\0szuler\303\263w\0szupowc\303\263w\0szwajcar\303\263w\0szwarceneger\303\263w\0szwenkier\303\263w\0"
    "szwole\305\274er\303\263w\0szybko\305\233ciomierzy\0szybko\305\233ciomierz\303\263w\0szybko\305\233ciowc\303\263w\0szybownik\303\263w\0szyderc\303\263w\0szydlarzy\0szydlarz\303\263w\0"
    "szyfrant\303\263w\0szyit\303\263w\0szyldwach\303\263w\0szyldziarzy\0szyldziarz\303\263w\0szynkarzy\0szynkarz\303\263w\0sz\303\263stoklasist\303\263w\0"
    "s\304\205downik\303\263w\0s\304\231dzi\0s\304\231dzi\303\263w\0s\305\202odkog\303\263rzy\0s\305\202odownik\303\263w\0s\305\202owacyst\303\263w\0s\305\202owianoznawc\303\263w\0s\305\202owiarzy\0"
    "s\305\202owiarz\303\263w\0s\305\202ownikarzy\0s\305\202uchowc\303\263w\0s\305\202ug\0s\305\202ugus\303\263w\0s\305\202ug\303\263w\0s\305\202upnik\303\263w\0s\305\202u\305\274alc\303\263w\0"
    "s\305\202u\305\274bist\303\263w\0s\305\202u\305\274ebnik\303\263w\0s\305\202u\305\274k\303\263w\0tabetyk\303\263w\0taboryt\303\263w\0taczeryst\303\263w\0taczkarzy\0tacznik\303\263w\0"
    "taikonaut\303\263w\0taikun\303\263w\0tajkun\303\263w\0tajniak\303\263w\0tajpejczyk\303\263w\0takielarzy\0taksator\303\263w\0taksiarzy\0"
    "taksiarz\303\263w\0taksomierzy\0taksomierz\303\263w\0taksonomist\303\263w\0taksonom\303\263w\0taksydermik\303\263w\0taks\303\263wkarzy\0taks\303\263wkarz\303\263w\0"
    "taktomierzy\0taktomierz\303\263w\0taktyk\303\263w\0talerzy\0talib\303\263w\0talli\305\204czyk\303\263w\0talmudyst\303\263w\0tamad\303\263w\0"
    "tambormajor\303\263w\0tambor\303\263w\0tamburmajor\303\263w\0tambur\303\263w\0tamiarzy\0tamist\303\263w\0tamtamist\303\263w\0tanatolog\303\263w\0"
    "tanatoprakser\303\263w\0tancerzy\0tancerz\303\263w\0tancmistrz\303\263w\0tandeciarzy\0tandetnik\303\263w\0tanecznik\303\263w\0tangerczyk\303\263w\0"
    "tanorektyk\303\263w\0tantryk\303\263w\0tan\303\263w\0taoiseach\303\263w\0taoist\303\263w\0tapeciarzy\0taper\303\263w\0tapicer\303\263w\0"
    "tapisjer\303\263w\0tarczownik\303\263w\0tard\305\274uman\303\263w\0targarzy\0tarocist\303\263w\0tartagli\303\263w\0tartan\303\263w\0taryfiarzy\0"
    "tasiemkarzy\0tassian\303\263w\0taszkentczyk\303\263w\0taszkientczyk\303\263w\0taszyst\303\263w\0taternik\303\263w\0tatk\303\263w\0tatuator\303\263w\0"
    "tatua\305\274yst\303\263w\0tatul\303\263w\0tat\303\263w\0taumaturg\303\263w\0ta\305\233miarzy\0ta\305\233miarz\303\263w\0tch\303\263rzy\0tch\303\263rz\303\263w\0"
    "teatrali\303\263w\0teatrolog\303\263w\0teatroman\303\263w\0teatroznawc\303\263w\0teatyn\303\263w\0teba\305\204czyk\303\263w\0technik\303\263w\0technoklimatolog\303\263w\0"
    "technokrat\303\263w\0technolog\303\263w\0technomaniak\303\263w\0technoman\303\263w\0technowc\303\263w\0teenager\303\263w\0tehera\305\204czyk\303\263w\0teist\303\263w\0"
    "tekster\303\263w\0tekstolog\303\263w\0tekstyli\303\263w\0tektonik\303\263w\0tek\305\233ciarzy\0telawiwczyk\303\263w\0teleabonent\303\263w\0teleamator\303\263w\0"
    "telebiznesmen\303\263w\0teleelektryk\303\263w\0teleewangelist\303\263w\0telefan\303\263w\0telefonist\303\263w\0telegrafist\303\263w\0teleholik\303\263w\0telekaznodziej\303\263w\0"
    "telekinetyk\303\263w\0telekronikarzy\0teleksopaj\304\231czarzy\0telemaniak\303\263w\0teleman\303\263w\0telemarketer\303\263w\0telemechanik\303\263w\0telemonter\303\263w\0"
    "teleolog\303\263w\0telepaj\304\231czarzy\0telepaj\304\231czarz\303\263w\0telepat\303\263w\0telepracownik\303\263w\0teleradiomechanik\303\263w\0telereporter\303\263w\0telesatelitowidz\303\263w\0"
    "telesatelit\303\263w\0telesprzedawc\303\263w\0teletechnik\303\263w\0teletypist\303\263w\0telewidz\303\263w\0telewizjoner\303\263w\0telewizjonist\303\263w\0tematolog\303\263w\0"
    "tenisist\303\263w\0tenorzyst\303\263w\0tenor\303\263w\0teokrat\303\263w\0teologumen\303\263w\0teolog\303\263w\0teorbanist\303\263w\0teoretyk\303\263w\0"
    "teozof\303\263w\0tepedowc\303\263w\0terakociarzy\0terakociarz\303\263w\0terapeut\303\263w\0teratolog\303\263w\0terceron\303\263w\0tercjan\303\263w\0"
    "tercjarzy\0terenowc\303\263w\0terenoznawc\303\263w\0teriolog\303\263w\0termik\303\263w\0terminarzy\0terminator\303\263w\0terminist\303\263w\0"
    "terminolog\303\263w\0termodynamik\303\263w\0termog\305\202\304\231boko\305\233ciomierzy\0terraryst\303\263w\0terroryst\303\263w\0tersytes\303\263w\0teslomierzy\0testator\303\263w\0"
    "tester\303\263w\0tetraplegik\303\263w\0tetrarch\303\263w\0tetryk\303\263w\0teurg\303\263w\0thatcheryst\303\263w\0therawadin\303\263w\0thrashmetalowc\303\263w\0"
    "tira\305\204czyk\303\263w\0tirowc\303\263w\0titogradczyk\303\263w\0titoist\303\263w\0tleniarzy\0tlenomierzy\0tokajczyk\303\263w\0tokarzy\0"
    "tokarz\303\263w\0tokijczyk\303\263w\0tokolog\303\263w\0toksykolog\303\263w\0toksykoman\303\263w\0toleda\305\204czyk\303\263w\0tomist\303\263w\0topiarzy\0"
    "topiarz\303\263w\0topielc\303\263w\0topograf\303\263w\0topolog\303\263w\0toponomast\303\263w\0toprowc\303\263w\0torakochirurg\303\263w\0torarzy\0"
    "torarz\303\263w\0toreador\303\263w\0toreut\303\263w\0torfiarzy\0torfmistrz\303\263w\0toromierzy\0toromistrz\303\263w\0torontyjczyk\303\263w\0"
    "torowc\303\263w\0torpedzist\303\263w\0torreador\303\263w\0toru\305\204czyk\303\263w\0torys\303\263w\0totalist\303\263w\0totalitaryst\303\263w\0totemist\303\263w\0"
    "touroperator\303\263w\0towaroznawc\303\263w\0towia\305\204czyk\303\263w\0trabant\303\263w\0traduktor\303\263w\0tradycjonalist\303\263w\0trafikant\303\263w\0tragarzy\0"
    "tragediopisarzy\0tragik\303\263w\0traktorzyst\303\263w\0trampingowc\303\263w\0trampkarzy\0tramp\303\263w\0tramwajarzy\0tramwajarz\303\263w\0"
    "transcendentalist\303\263w\0transcendentali\303\263w\0transformist\303\263w\0transfuzjolog\303\263w\0transfuzjonist\303\263w\0translator\303\263w\0transpersonalist\303\263w\0transplantolog\303\263w\0"
    "transportowc\303\263w\0transseksualist\303\263w\0transwestyt\303\263w\0tranzytowc\303\263w\0traper\303\263w\0trapezist\303\263w\0trapezyt\303\263w\0trapist\303\263w\0"
    "trasant\303\263w\0trasat\303\263w\0traseolog\303\263w\0traser\303\263w\0tratwiarzy\0tratwiarz\303\263w\0traumatolog\303\263w\0traumatyk\303\263w\0"
    "trawo\305\274erc\303\263w\0treasurer\303\263w\0trendseter\303\263w\0trendsetter\303\263w\0trener\303\263w\0trepanator\303\263w\0treser\303\263w\0tretzler\303\263w\0"
    "trewirczyk\303\263w\0trianglist\303\263w\0triathlonist\303\263w\0triatlonist\303\263w\0trieste\305\204czyk\303\263w\0triphopowc\303\263w\0tristi\303\263w\0triumfator\303\263w\0"
    "triumwir\303\263w\0trockist\303\263w\0troglodyt\303\263w\0trombonist\303\263w\0trombon\303\263w\0tromtadrat\303\263w\0trubadur\303\263w\0trucker\303\263w\0"
    "trudowik\303\263w\0trumniarzy\0trupo\305\274erc\303\263w\0trusi\0trusi\303\263w\0truwer\303\263w\0trybalist\303\263w\0trybularzy\0"
    "trybun\303\263w\0trykociarzy\0trymer\303\263w\0trymomierzy\0trynitarzy\0trynitarz\303\263w\0trypolita\305\204czyk\303\263w\0tryumfator\303\263w\0"
    "trzciniarzy\0trzebie\305\204c\303\263w\0trzecioklasist\303\263w\0trzecioligowc\303\263w\0trz\304\231sig\305\202ow\303\263w\0trz\304\231sig\305\202\303\263w\0tr\303\263jboist\303\263w\0tr\303\263jkarzy\0"
    "tr\303\263jkarz\303\263w\0tr\304\205bist\303\263w\0tr\304\205bkarzy\0tubylc\303\263w\0tugr\303\263w\0tulowc\303\263w\0tulo\305\204czyk\303\263w\0tumiwisist\303\263w\0"
    "tuneta\305\204czyk\303\263w\0tuningowc\303\263w\0tunisyjczyk\303\263w\0tupeciarzy\0turetyk\303\263w\0turkolog\303\263w\0turkos\303\263w\0turntablist\303\263w\0"
    "turowc\303\263w\0turpist\303\263w\0turyst\303\263w\0tury\305\204czyk\303\263w\0tutkarzy\0tutkarz\303\263w\0tutnar\303\263w\0tutor\303\263w\0"
    "tuziemc\303\263w\0twardog\305\202owc\303\263w\0twardo\305\233ciomierzy\0twi\305\233ciarzy\0twi\305\233ciarz\303\263w\0tw\303\263rc\303\263w\0tybetolog\303\263w\0tycer\303\263w\0"
    "tyczkarzy\0tyczkarz\303\263w\0tynkarzy\0tynkarz\303\263w\0typer\303\263w\0typograf\303\263w\0typolog\303\263w\0tyralier\303\263w\0"
    "tyran\303\263w\0tyra\305\202\303\263w\0tyreolog\303\263w\0tyrtej\303\263w\0tytan\303\263w\0tytoniarzy\0tytularzy\0t\304\231pak\303\263w\0"
    "t\305\202oczarzy\0t\305\202ucze\305\204c\303\263w\0t\305\202ukarzy\0t\305\202uszczomierzy\0ubek\303\263w\0ubezpieczeniowc\303\263w\0ubojowc\303\263w\0ubowc\303\263w\0"
    "uchod\305\272c\303\263w\0uciekinier\303\263w\0uczestnik\303\263w\0uczniak\303\263w\0uczuciowc\303\263w\0uczuleniowc\303\263w\0udek\303\263w\0udzia\305\202owc\303\263w\0"
    "ufijczyk\303\263w\0ufit\303\263w\0ufolog\303\263w\0ufomaniak\303\263w\0ufonaut\303\263w\0ugodowc\303\263w\0ulem\0ulem\303\263w\0"
    "ulicznik\303\263w\0ulisses\303\263w\0uliza\305\204c\303\263w\0ulotkarzy\0ultrademokrat\303\263w\0ultraist\303\263w\0ultrakleryka\305\202\303\263w\0ultrakonserwatyst\303\263w\0"
    "ultralibera\305\202\303\263w\0ultramarato\305\204czyk\303\263w\0ultraortodoks\303\263w\0ultrarojalist\303\263w\0ultras\303\263w\0ulubie\305\204c\303\263w\0umarlak\303\263w\0unanimist\303\263w\0"
    "undulipodi\303\263w\0unifikator\303\263w\0unihokeist\303\263w\0unikowc\303\263w\0unionist\303\263w\0unist\303\263w\0unit\303\263w\0uniwersalist\303\263w\0"
    "uniwersali\303\263w\0upadomierzy\0uper\303\263w\0upierdliwc\303\263w\0upowc\303\263w\0uppsalczyk\303\263w\0urbanist\303\263w\0urodziwc\303\263w\0"
    "urolog\303\263w\0urz\304\231dniczyn\303\263w\0urz\304\231dnik\303\263w\0usmarka\305\204c\303\263w\0ustasz\303\263w\0ustawodawc\303\263w\0ustrojoznawc\303\263w\0us\305\202ugobiorc\303\263w\0"
    "us\305\202ugodawc\303\263w\0us\305\202ugowc\303\263w\0utensyli\303\263w\0utopist\303\263w\0utrakwist\303\263w\0utrapie\305\204c\303\263w\0utrechtczyk\303\263w\0utylitaryst\303\263w\0"
    "uw\305\202aszczeniowc\303\263w\0uzualist\303\263w\0uzurpator\303\263w\0u\305\202anbatorczyk\303\263w\0u\305\202an\303\263w\0u\305\274ytkowc\303\263w\0u\305\274ytkownik\303\263w\0u\305\274ywc\303\263w\0"
    "vari\303\263w\0varsavianist\303\263w\0varsavian\303\263w\0varsovianist\303\263w\0varsovian\303\263w\0vatowc\303\263w\0vendor\303\263w\0vivant\303\263w\0"
    "viveur\303\263w\0vlepkarzy\0vloger\303\263w\0voyeur\303\263w\0vratislavian\303\263w\0wachlarzy\0wachlarz\303\263w\0wachman\303\263w\0"
    "wachmistrz\303\263w\0wacpan\303\263w\0wagabund\303\263w\0wagadugua\305\204czyk\303\263w\0wagant\303\263w\0wagarzy\0wagnerian\303\263w\0wahabit\303\263w\0"
    "wahhabit\303\263w\0wajdelot\303\263w\0waj\305\233j\303\263w\0walcarzy\0walcownik\303\263w\0waldens\303\263w\0walet\303\263w\0walig\303\263r\303\263w\0"
    "walizkowc\303\263w\0waltorniarzy\0waltornist\303\263w\0waluciarzy\0wani\0wani\303\263w\0wapiennik\303\263w\0wapniak\303\263w\0"
    "warcabist\303\263w\0warcho\305\202\303\263w\0wariat\303\263w\0warne\305\204czyk\303\263w\0waromierzy\0warstwomierzy\0warszawiak\303\263w\0warszawist\303\263w\0"
    "warsztatowc\303\263w\0wartownik\303\263w\0warzelnik\303\263w\0warzywnik\303\263w\0waspan\303\263w\0waszyngto\305\204czyk\303\263w\0wata\305\274k\303\263w\0waterpolist\303\263w\0"
    "watomierzy\0watykanist\303\263w\0watykanolog\303\263w\0wawelberczyk\303\263w\0wazeliniarzy\0wazeliniarz\303\263w\0wa\304\207pan\303\263w\0wa\305\202karzy\0"
    "wa\305\202\304\231sowc\303\263w\0wa\305\204k\303\263w\0wa\305\274niach\303\263w\0wa\305\274niak\303\263w\0wc\303\263w\0wdowc\303\263w\0wdro\305\274eniowc\303\263w\0webdesigner\303\263w\0"
    "webmaster\303\263w\0wedantyst\303\263w\0wedutyst\303\263w\0weekendowc\303\263w\0wehrmachtowc\303\263w\0weimarczyk\303\263w\0wekslobiorc\303\263w\0weksylolog\303\263w\0"
    "wellingto\305\204czyk\303\263w\0wenerodermatolog\303\263w\0wenerolog\303\263w\0weneryk\303\263w\0werbalist\303\263w\0werbist\303\263w\0werblist\303\263w\0werbownik\303\263w\0"
    "weredyk\303\263w\0wermachtowc\303\263w\0wero\305\204czyk\303\263w\0wersalczyk\303\263w\0wersolog\303\263w\0wersyfikator\303\263w\0weryfikator\303\263w\0weryst\303\263w\0"
    "weselnik\303\263w\0westerplatczyk\303\263w\0westminsterczyk\303\263w\0weteran\303\263w\0weterynarzy\0wezyr\303\263w\0we\305\202niarzy\0we\305\202nomierzy\0"
    "wiaro\305\202omc\303\263w\0wiarus\303\263w\0wiatromierzy\0wiatromierz\303\263w\0wibrafonist\303\263w\0wiceadmira\305\202\303\263w\0wiceburmistrz\303\263w\0wicedyrektor\303\263w\0"
    "wicegerent\303\263w\0wicegubernator\303\263w\0wicehrabi\0wicehrabi\303\263w\0wicekanclerzy\0wicekanclerz\303\263w\0wicekapelmistrz\303\263w\0wicekonsul\303\263w\0"
    "wicekr\303\263l\303\263w\0wicekurator\303\263w\0wicelider\303\263w\0wicemister\303\263w\0wicemistrz\303\263w\0wicenaczelnik\303\263w\0wicepostulator\303\263w\0wiceprefekt\303\263w\0"
    "wicepremier\303\263w\0wiceprezes\303\263w\0wiceprezydent\303\263w\0wiceprokurator\303\263w\0wiceregent\303\263w\0wicestarost\303\263w\0wiceszef\303\263w\0wicewojewod\303\263w\0"
    "wicew\303\263jt\303\263w\0wiciowc\303\263w\0wideofan\303\263w\0wideokamerzyst\303\263w\0wideoman\303\263w\0wideopirat\303\263w\0widzewiak\303\263w\0widz\303\263w\0"
    "wiec\303\263w\0wiede\305\204czyk\303\263w\0wied\305\272min\303\263w\0wielb\305\202\304\205dnik\303\263w\0wielkopiecownik\303\263w\0wielkorus\303\263w\0wielkorz\304\205dc\303\263w\0wielko\305\233wiatowc\303\263w\0"
    "wielmo\305\274\303\263w\0wieloboist\303\263w\0wielobojowc\303\263w\0wielorybnik\303\263w\0wielowarsztatowc\303\263w\0wielozawodowc\303\263w\0wientia\305\204czyk\303\263w\0wieprzy\0"
    "wieprz\303\263w\0wiercho\305\202az\303\263w\0wiercipi\304\231t\0wiercipi\304\231t\303\263w\0wierszoklet\303\263w\0wierszopis\303\263w\0wiertnik\303\263w\0wieszczbiarzy\0"
    "wieszcz\303\263w\0wietnamc\303\263w\0wietnamist\303\263w\0wietrznik\303\263w\0wie\305\233niak\303\263w\0wig\303\263w\0wiking\303\263w\0wikipedyst\303\263w\0"
    "wikliniarzy\0wiktymolog\303\263w\0wilczarzy\0wilczypieprzy\0wilgociomierzy\0wilgociomierz\303\263w\0wilgotno\305\233ciomierzy\0wilgotno\305\233ciomierz\303\263w\0"
    "wilkierzy\0wilk\303\263w\0willemstadczyk\303\263w\0winczmen\303\263w\0windskater\303\263w\0windsurfer\303\263w\0windsurfingowc\303\263w\0windykator\303\263w\0"
    "windziarzy\0winiarzy\0winogrodnik\303\263w\0winowajc\303\263w\0winowc\303\263w\0winoznawc\303\263w\0wiochmen\303\263w\0wiolinist\303\263w\0"
    "wiolist\303\263w\0wiolonczelist\303\263w\0wio\305\233larzy\0wira\305\274k\303\263w\0wirginalist\303\263w\0wirtuoz\303\263w\0wirusolog\303\263w\0wirydarzy\0"
    "wirydarz\303\263w\0wirylist\303\263w\0wir\303\263wkarzy\0wir\303\263wkarz\303\263w\0wiscerotonik\303\263w\0wisielc\303\263w\0wisznuist\303\263w\0witalist\303\263w\0"
    "witkacjan\303\263w\0witkacolog\303\263w\0witra\305\274ownik\303\263w\0witra\305\274yst\303\263w\0witreator\303\263w\0wittenberczyk\303\263w\0wiza\305\274yst\303\263w\0wizjoner\303\263w\0"
    "wizualist\303\263w\0wizytator\303\263w\0wi\304\231cierzy\0wi\304\231ziennik\303\263w\0wi\305\233lak\303\263w\0wk\305\202adc\303\263w\0wlepkarzy\0wlepkowc\303\263w\0"
    "wnioskodawc\303\263w\0wnuk\303\263w\0wnykarzy\0wn\304\231trzarzy\0wodewilist\303\263w\0wodniak\303\263w\0wodoci\304\205garzy\0wodoci\304\205gowc\303\263w\0"
    "wodolejc\303\263w\0wodomierzy\0wojak\303\263w\0woja\305\274er\303\263w\0wojeryst\303\263w\0wojewod\303\263w\0wojownik\303\263w\0woj\303\263w\0"
    "wokabularzy\0wokabularz\303\263w\0wokabulist\303\263w\0wokalist\303\263w\0wolarzy\0wolarz\303\263w\0woldenberczyk\303\263w\0wolniak\303\263w\0"
    "wolnomularzy\0wolnorynkowc\303\263w\0wolno\305\233ciowc\303\263w\0wolterianist\303\263w\0woltoamperomierzy\0woltomierzy\0woltomierz\303\263w\0wolty\305\274er\303\263w\0"
    "woluntaryst\303\263w\0wopist\303\263w\0woprowc\303\263w\0workaholik\303\263w\0workoholik\303\263w\0wozak\303\263w\0woziwod\303\263w\0wo\305\202gogradczyk\303\263w\0"
    "wo\305\272nic\303\263w\0wp\305\202ywolog\303\263w\0wra\305\274eniowc\303\263w\0wra\305\274liwc\303\263w\0writer\303\263w\0wroc\305\202awiak\303\263w\0wrotkarzy\0wrzodowc\303\263w\0"
    "wr\303\263\305\274biarzy\0wr\303\263\305\274bit\303\263w\0wr\304\231biarzy\0wschodniak\303\263w\0wspominkarzy\0wsp\303\263lnik\303\263w\0wsp\303\263lnotowc\303\263w\0wsp\303\263\305\202aktor\303\263w\0"
    "wsp\303\263\305\202autor\303\263w\0wsp\303\263\305\202biesiadnik\303\263w\0wsp\303\263\305\202bojownik\303\263w\0wsp\303\263\305\202bratymc\303\263w\0wsp\303\263\305\202d\305\202u\305\274nik\303\263w\0wsp\303\263\305\202fundator\303\263w\0wsp\303\263\305\202gospodarzy\0wsp\303\263\305\202gospodarz\303\263w\0"
    "wsp\303\263\305\202gwarant\303\263w\0wsp\303\263\305\202ideowc\303\263w\0wsp\303\263\305\202imiennik\303\263w\0wsp\303\263\305\202inicjator\303\263w\0wsp\303\263\305\202inwestor\303\263w\0wsp\303\263\305\202kierownik\303\263w\0wsp\303\263\305\202konstruktor\303\263w\0wsp\303\263\305\202kreator\303\263w\0"
    "wsp\303\263\305\202laureat\303\263w\0wsp\303\263\305\202lokator\303\263w\0wsp\303\263\305\202mieszka\305\204c\303\263w\0wsp\303\263\305\202odkrywc\303\263w\0wsp\303\263\305\202organizator\303\263w\0wsp\303\263\305\202partner\303\263w\0wsp\303\263\305\202pasa\305\274er\303\263w\0wsp\303\263\305\202patron\303\263w\0"
    "wsp\303\263\305\202plemiennik\303\263w\0wsp\303\263\305\202plemie\305\204c\303\263w\0wsp\303\263\305\202pracownik\303\263w\0wsp\303\263\305\202pretendent\303\263w\0wsp\303\263\305\202producent\303\263w\0wsp\303\263\305\202projektant\303\263w\0wsp\303\263\305\202realizator\303\263w\0wsp\303\263\305\202redaktor\303\263w\0"
    "wsp\303\263\305\202regent\303\263w\0wsp\303\263\305\202rodak\303\263w\0wsp\303\263\305\202rozm\303\263wc\303\263w\0wsp\303\263\305\202rz\304\205dc\303\263w\0wsp\303\263\305\202scenarzyst\303\263w\0wsp\303\263\305\202spadkobierc\303\263w\0wsp\303\263\305\202spiskowc\303\263w\0wsp\303\263\305\202sprawc\303\263w\0"
    "wsp\303\263\305\202sukcesor\303\263w\0wsp\303\263\305\202s\304\231dzi\0wsp\303\263\305\202s\304\231dzi\303\263w\0wsp\303\263\305\202tw\303\263rc\303\263w\0wsp\303\263\305\202uczestnik\303\263w\0wsp\303\263\305\202udzia\305\202owc\303\263w\0wsp\303\263\305\202u\305\274ytkownik\303\263w\0wsp\303\263\305\202winowajc\303\263w\0"
    "wsp\303\263\305\202wyborc\303\263w\0wsp\303\263\305\202wychowawc\303\263w\0wsp\303\263\305\202wydawc\303\263w\0wsp\303\263\305\202wygna\305\204c\303\263w\0wsp\303\263\305\202wyznawc\303\263w\0wsp\303\263\305\202w\304\231drowc\303\263w\0wsp\303\263\305\202w\305\202adc\303\263w\0wsp\303\263\305\202zalotnik\303\263w\0"
    "wsp\303\263\305\202zawodnik\303\263w\0wsteczniak\303\263w\0wstecznik\303\263w\0wst\304\231pniak\303\263w\0wszarzy\0wszarz\303\263w\0wszechpolak\303\263w\0wszechsprawc\303\263w\0"
    "wszechstylowc\303\263w\0wszechw\305\202adc\303\263w\0wszetecznik\303\263w\0wszystkoist\303\263w\0wszystko\305\274erc\303\263w\0wuefist\303\263w\0wuefmen\303\263w\0wuesemowc\303\263w\0"
    "wuj\303\263w\0wulgaryzator\303\263w\0wulkanizator\303\263w\0wulkanolog\303\263w\0wundtyst\303\263w\0wun\303\263w\0wybawc\303\263w\0wyborczyk\303\263w\0"
    "wyborc\303\263w\0wybra\305\204c\303\263w\0wybuchowc\303\263w\0wychod\305\272c\303\263w\0wychowawc\303\263w\0wychowa\305\204c\303\263w\0wychrzt\0wychrzt\303\263w\0"
    "wycinankarzy\0wycinankarz\303\263w\0wyczynowc\303\263w\0wydawc\303\263w\0wydobywc\303\263w\0wydrozwierzy\0wydrozwierz\303\263w\0wyg\0"
    "wygna\305\204c\303\263w\0wyg\303\263w\0wykoleje\305\204c\303\263w\0wykonawc\303\263w\0wyko\305\204czeniowc\303\263w\0wyk\305\202adowc\303\263w\0wynajemc\303\263w\0wynalazc\303\263w\0"
    "wyoblarzy\0wyposa\305\274eniowc\303\263w\0wyrachowa\305\204c\303\263w\0wyrobnik\303\263w\0wyrokowc\303\263w\0wysiedle\305\204c\303\263w\0wysoko\305\233ciomierzy\0wysoko\305\233ciomierz\303\263w\0"
    "wyspiarzy\0wystawc\303\263w\0wystawiennik\303\263w\0wys\305\202annik\303\263w\0wys\305\202a\305\204c\303\263w\0wytaczarzy\0wytaczarz\303\263w\0wytrzyma\305\202o\305\233ciomierzy\0"
    "wytrzyma\305\202o\305\233ciomierz\303\263w\0wytworniak\303\263w\0wytw\303\263rc\303\263w\0wywiadowc\303\263w\0wywo\305\202a\305\204c\303\263w\0wywrotowc\303\263w\0wyw\305\202ok\0wyw\305\202ok\303\263w\0"
    "wyznawc\303\263w\0wyzwole\305\204c\303\263w\0wy\305\233cigowc\303\263w\0wy\305\274larzy\0wzorcarzy\0wzorcarz\303\263w\0wzrokowc\303\263w\0wzrostomierzy\0"
    "wzrostomierz\303\263w\0w\303\263jt\303\263w\0w\303\263zkarzy\0w\304\205tpi\303\263w\0w\304\205trobiarzy\0w\304\205trobiarz\303\263w\0w\304\205trobowc\303\263w\0w\304\231dkarzy\0"
    "w\304\231dkarz\303\263w\0w\304\231dliniarzy\0w\304\231dliniarz\303\263w\0w\304\231drowc\303\263w\0w\304\231drownik\303\263w\0w\304\231glarzy\0w\304\231glarz\303\263w\0w\304\231gorzy\0"
    "w\304\231gorz\303\263w\0w\305\202adc\303\263w\0w\305\202adyk\303\263w\0w\305\202asowc\303\263w\0w\305\202odarzy\0w\305\202odarz\303\263w\0w\305\202odyk\303\263w\0w\305\202\303\263cznik\303\263w\0"
    "w\305\202\303\263cz\304\231g\0w\305\202\303\263cz\304\231g\303\263w\0w\305\202\303\263kiennik\303\263w\0w\305\202\303\263kniarzy\0yakuz\0yakuz\303\263w\0yeoman\303\263w\0youtuber\303\263w\0"
    "zabawkarzy\0zabiegowc\303\263w\0zabijak\303\263w\0zabijczyk\303\263w\0zaboboniarzy\0zabobonnik\303\263w\0zaborc\303\263w\0zabytkoznawc\303\263w\0"
    "zab\303\263jc\303\263w\0zachodniak\303\263w\0zachowawc\303\263w\0zach\304\231towc\303\263w\0zacietrzewie\305\204c\303\263w\0zacofa\305\204c\303\263w\0zadymiarzy\0zadzior\0"
    "zadzior\303\263w\0zafajda\305\204c\303\263w\0zagorzalc\303\263w\0zago\305\204czyk\303\263w\0zagraniczniak\303\263w\0zagranicznik\303\263w\0zagrodnik\303\263w\0zajdyt\303\263w\0"
    "zaj\304\205czkarzy\0zaka\305\202\0zaka\305\202\303\263w\0zaka\305\272nik\303\263w\0zakonnik\303\263w\0zakopia\305\204czyk\303\263w\0zakrystian\303\263w\0zakr\304\231tomierzy\0"
    "zakr\304\231tomierz\303\263w\0zakupoholik\303\263w\0zak\305\202adnik\303\263w\0zalotnik\303\263w\0zamachowc\303\263w\0zamordyst\303\263w\0zampolit\303\263w\0zaoczniak\303\263w\0"
    "zaopatrzeniowc\303\263w\0zapachowc\303\263w\0zapadnik\303\263w\0zapalczywc\303\263w\0zapale\305\204c\303\263w\0zapatyst\303\263w\0zapa\305\202czarzy\0zapa\305\233nik\303\263w\0"
    "zapieprzy\0zapieprz\303\263w\0zapisobierc\303\263w\0zapisobiorc\303\263w\0zapisodawc\303\263w\0zapowietrze\305\204c\303\263w\0zapper\303\263w\0zaprza\305\204c\303\263w\0"
    "zaprzeda\305\204c\303\263w\0zarozumialc\303\263w\0zarz\304\205dc\303\263w\0zasad\305\272c\303\263w\0zasiedle\305\204c\303\263w\0zasmarka\305\204c\303\263w\0zasra\305\204c\303\263w\0zastawc\303\263w\0"
    "zastawnik\303\263w\0zast\304\231pc\303\263w\0zataczarzy\0zataczarz\303\263w\0zatkajdziur\0zatkajdziur\303\263w\0zatrace\305\204c\303\263w\0zatwardzialc\303\263w\0"
    "zauropelt\303\263w\0zausznik\303\263w\0zawadiak\0zawadiak\303\263w\0zawalidrog\303\263w\0zawa\305\202owc\303\263w\0zawiadowc\303\263w\0zawistnik\303\263w\0"
    "zawodnik\303\263w\0zawodowc\303\263w\0zazdro\305\233nik\303\263w\0za\305\202adowc\303\263w\0za\305\202ogant\303\263w\0za\305\233lepie\305\204c\303\263w\0zbara\305\274czyk\303\263w\0zbawc\303\263w\0"
    "zbere\305\272nik\303\263w\0zbieg\303\263w\0zbocze\305\204c\303\263w\0zbowidowc\303\263w\0zbrodniarzy\0zbrojarzy\0zbrojmistrz\303\263w\0zbytnik\303\263w\0"
    "zbywc\303\263w\0zb\303\263jc\303\263w\0zb\303\263jnik\303\263w\0zdechlak\303\263w\0zdobnik\303\263w\0zdobywc\303\263w\0zdolniach\0zdolniach\303\263w\0"
    "zdrajc\303\263w\0zdrojownik\303\263w\0zdun\303\263w\0zdzierc\303\263w\0zecer\303\263w\0zedrzyjsk\303\263r\0zedrzyjsk\303\263r\303\263w\0zegarmistrz\303\263w\0"
    "zejman\303\263w\0zek\303\263w\0zelant\303\263w\0zelator\303\263w\0zelot\303\263w\0zer\303\263wkarzy\0zes\305\202a\305\204c\303\263w\0zetchaenowc\303\263w\0"
    "zetemesowc\303\263w\0zetempowc\303\263w\0zetemwuowc\303\263w\0zeteselowc\303\263w\0zetesempowc\303\263w\0zetesemwuowc\303\263w\0zetwuemowc\303\263w\0zgorzknialc\303\263w\0"
    "zgred\303\263w\0zgry\305\272liwc\303\263w\0zgrzeblarzy\0zielarzy\0zieleniarzy\0zielono\305\233wi\304\205tkowc\303\263w\0zist\303\263w\0zjadliwc\303\263w\0"
    "zjazdowc\303\263w\0zleceniobiorc\303\263w\0zleceniodawc\303\263w\0zlewniarzy\0zlewniarz\303\263w\0zlotowc\303\263w\0zmartwychwsta\305\204c\303\263w\0zmarzlak\303\263w\0"
    "zmar\305\272lak\303\263w\0zmiennik\303\263w\0znachor\303\263w\0znaczkarzy\0znaczkarz\303\263w\0znajd\0znajd\303\263w\0znakarzy\0"
    "znakarz\303\263w\0znalazc\303\263w\0znawc\303\263w\0znoszeniomierzy\0zoili\0zoil\303\263w\0zomowc\303\263w\0zoogeograf\303\263w\0"
    "zoohigienist\303\263w\0zoolog\303\263w\0zooplast\303\263w\0zoopsycholog\303\263w\0zoosocjolog\303\263w\0zootechnik\303\263w\0zorbonaut\303\263w\0zrz\304\231d\0"
    "zrz\304\231d\303\263w\0zuchmistrz\303\263w\0zuchwalc\303\263w\0zupak\303\263w\0zwiadowc\303\263w\0zwiastun\303\263w\0zwierzchnik\303\263w\0zwierz\303\263w\0"
    "zwi\304\205zkowc\303\263w\0zwi\304\231z\305\202o\305\233ciomierzy\0zwolennik\303\263w\0zwyci\304\231zc\303\263w\0zwyrodnialc\303\263w\0z\305\202oczy\305\204c\303\263w\0z\305\202omiarzy\0z\305\202otnik\303\263w\0"
    "z\305\202o\305\233liwc\303\263w\0z\305\202o\305\233nik\303\263w\0\303\263smak\303\263w\0\303\263smoklasist\303\263w\0\304\207el\303\263w\0\304\207pun\303\263w\0\304\207wier\304\207finalist\303\263w\0\304\207wier\304\207inteligent\303\263w\0"
    "\305\202achmaniarzy\0\305\202achmaniarz\303\263w\0\305\202achmyt\0\305\202achmyt\303\263w\0\305\202achudr\303\263w\0\305\202aciarzy\0\305\202aciarz\303\263w\0\305\202acinnik\303\263w\0"
    "\305\202adownik\303\263w\0\305\202agiernik\303\263w\0\305\202ajdaczyn\0\305\202ajdaczyn\303\263w\0\305\202ajdak\303\263w\0\305\202ajz\0\305\202ajz\303\263w\0\305\202akomc\303\263w\0"
    "\305\202amag\0\305\202amag\303\263w\0\305\202anowc\303\263w\0\305\202apownik\303\263w\0\305\202ap\303\263wkarzy\0\305\202ap\303\263wkarz\303\263w\0\305\202ap\303\263wkodawc\303\263w\0\305\202askawc\303\263w\0"
    "\305\202awkarzy\0\305\202awnik\303\263w\0\305\202azarzy\0\305\202azarz\303\263w\0\305\202az\304\231g\0\305\202az\304\231g\303\263w\0\305\202ebkarzy\0\305\202epak\303\263w\0"
    "\305\202garzy\0\305\202garz\303\263w\0\305\202obuzin\0\305\202obuzin\303\263w\0\305\202obuz\303\263w\0\305\202om\305\274yniak\303\263w\0\305\202opaciarzy\0\305\202otrzyk\303\263w\0"
    "\305\202otr\303\263w\0\305\202owc\303\263w\0\305\202ubiankarzy\0\305\202ucznik\303\263w\0\305\202uczyst\303\263w\0\305\202upie\305\274c\303\263w\0\305\202uszczarzy\0\305\202uszczarz\303\263w\0"
    "\305\202ysielc\303\263w\0\305\202y\305\274wiarzy\0\305\202y\305\274worolkarzy\0\305\202y\305\274worolkarz\303\263w\0\305\202y\305\274worolkowc\303\263w\0\305\202\303\263dkarzy\0\305\202\303\263\305\274kowc\303\263w\0\305\202\304\205cznikowc\303\263w\0"
    "\305\202\304\205cznik\303\263w\0\305\202\304\205czno\305\233ciowc\303\263w\0\305\202\304\205karzy\0\305\202\304\205karz\303\263w\0\305\202\304\205koznawc\303\263w\0\305\233cianowc\303\263w\0\305\233cieralno\305\233ciomierzy\0\305\233ciercia\305\202k\303\263w\0"
    "\305\233cis\305\202owc\303\263w\0\305\233lamazar\0\305\233lamazar\303\263w\0\305\233ledziennik\303\263w\0\305\233lepc\303\263w\0\305\233lizgarzy\0\305\233lusarzy\0\305\233lusarz\303\263w\0"
    "\305\233mieciarzy\0\305\233mieciarz\303\263w\0\305\233miertelnik\303\263w\0\305\233niegomierzy\0\305\233piewak\303\263w\0\305\233redniak\303\263w\0\305\233rednicomierzy\0\305\233redniodystansowc\303\263w\0"
    "\305\233redniowiecznik\303\263w\0\305\233rubiarzy\0\305\233rutarzy\0\305\233rutowc\303\263w\0\305\233udr\303\263w\0\305\233wiadczeniobiorc\303\263w\0\305\233wiadczeniodawc\303\263w\0\305\233wiatoburc\303\263w\0"
    "\305\233wiatowc\303\263w\0\305\233wiatow\305\202adc\303\263w\0\305\233wiat\305\202omierzy\0\305\233wiat\305\202omierz\303\263w\0\305\233wiecarzy\0\305\233wiecarz\303\263w\0\305\233wiekr\303\263w\0\305\233wietlicowc\303\263w\0"
    "\305\233winiarzy\0\305\233winiarz\303\263w\0\305\233wirus\303\263w\0\305\233wiszczypa\305\202\0\305\233wiszczypa\305\202\303\263w\0\305\233wi\304\205tkarzy\0\305\233wi\304\205tkarz\303\263w\0\305\233wi\304\205tnik\303\263w\0"
    "\305\233wi\304\231tokradc\303\263w\0\305\233wi\304\231tokupc\303\263w\0\305\272dzieblarzy\0\305\272dzierc\303\263w\0\305\274abkarzy\0\305\274agaryst\303\263w\0\305\274aglarzy\0\305\274aglomistrz\303\263w\0"
    "\305\274aglownik\303\263w\0\305\274ak\303\263w\0\305\274andarm\303\263w\0\305\274arliwc\303\263w\0\305\274ar\303\263wkarzy\0\305\274ar\303\263wkarz\303\263w\0\305\274ar\305\202ok\303\263w\0\305\274a\305\202obnik\303\263w\0"
    "\305\274ebraczyn\0\305\274ebraczyn\303\263w\0\305\274ebrak\303\263w\0\305\274eglarzy\0\305\274eglarz\303\263w\0\305\274eglugowc\303\263w\0\305\274elazorytnik\303\263w\0\305\274ela\305\272nik\303\263w\0"
    "\305\274ele\305\272nik\303\263w\0\305\274e\305\204c\303\263w\0\305\274igolak\303\263w\0\305\274niwiarzy\0\305\274ongler\303\263w\0\305\274onob\303\263jc\303\263w\0\305\274o\305\202dak\303\263w\0\305\274o\305\202nierzy\0"
    "\305\274o\305\202nierzyk\303\263w\0\305\274o\305\202nierzyn\303\263w\0\305\274o\305\202tarzy\0\305\274o\305\202\304\205dkowc\303\263w\0\305\274uaw\303\263w\0\305\274upan\303\263w\0\305\274upnik\303\263w\0\305\274urnalist\303\263w\0"
    "\305\274u\305\202awiak\303\263w\0\305\274u\305\274lowc\303\263w\0\305\274yciodawc\303\263w\0\305\274yciopis\303\263w\0\305\274ydo\305\274erc\303\263w\0\305\274yd\303\263w\0\305\274ygolak\303\263w\0\305\274yletkowc\303\263w\0"
    "\305\274yrant\303\263w\0\305\274yrat\303\263w\0\305\274yrondyst\303\263w\0\305\274ywiczarzy\0\305\274ywieniowc\303\263w\0\305\274ywio\305\202owc\303\263w\0\305\274ywociarzy\0\305\274ywotopisarzy\0";
const uint32_t men_starts[] = {
    0, 15, 30, 38, 49, 59, 76, 90, 101, 112, 128, 139,
    154, 165, 177, 184, 198, 212, 226, 239, 257, 270, 285, 298,
    314, 331, 347, 357, 373, 386, 394, 408, 424, 437, 451, 460,
    470, 480, 493, 504, 514, 523, 536, 548, 556, 567, 578, 592,
    606, 618, 635, 655, 664, 677, 689, 703, 713, 724, 736, 748,
    759, 771, 784, 795, 808, 819, 829, 839, 854, 865, 877, 887,
    905, 917, 928, 940, 954, 965, 975, 988, 1002, 1017, 1030, 1033,
    1047, 1060, 1071, 1080, 1092, 1101, 1113, 1124, 1130, 1141, 1150, 1162,
    1173, 1184, 1198, 1215, 1229, 1243, 1262, 1275, 1289, 1307, 1321, 1338,
    1356, 1367, 1382, 1396, 1409, 1415, 1426, 1437, 1450, 1459, 1471, 1482,
    1494, 1508, 1521, 1532, 1547, 1560, 1575, 1590, 1603, 1614, 1624, 1640,
    1649, 1664, 1676, 1689, 1698, 1709, 1722, 1734, 1746, 1758, 1770, 1779,
    1792, 1803, 1816, 1828, 1843, 1852, 1869, 1887, 1898, 1909, 1921, 1936,
    1948, 1962, 1973, 1985, 2003, 2016, 2024, 2034, 2047, 2059, 2070, 2080,
    2092, 2104, 2115, 2127, 2140, 2150, 2162, 2176, 2188, 2201, 2220, 2231,
    2242, 2255, 2265, 2278, 2292, 2303, 2313, 2324, 2335, 2347, 2360, 2375,
    2392, 2400, 2409, 2419, 2428, 2439, 2452, 2465, 2480, 2497, 2510, 2522,
    2536, 2546, 2555, 2568, 2580, 2592, 2605, 2623, 2640, 2655, 2667, 2685,
    2695, 2704, 2713, 2722, 2732, 2745, 2759, 2773, 2788, 2802, 2818, 2831,
    2840, 2854, 2866, 2879, 2890, 2903, 2918, 2936, 2953, 2967, 2980, 2991,
    3004, 3016, 3030, 3040, 3053, 3075, 3093, 3103, 3114, 3127, 3140, 3152,
    3164, 3176, 3188, 3201, 3213, 3226, 3241, 3251, 3264, 3278, 3294, 3306,
    3319, 3335, 3347, 3358, 3370, 3382, 3398, 3410, 3416, 3425, 3438, 3451,
    3467, 3479, 3490, 3500, 3512, 3526, 3539, 3551, 3565, 3577, 3590, 3600,
    3613, 3627, 3646, 3659, 3670, 3682, 3696, 3707, 3722, 3736, 3754, 3768,
    3786, 3804, 3818, 3835, 3854, 3871, 3889, 3904, 3921, 3933, 3947, 3963,
    3974, 3989, 4007, 4023, 4035, 4052, 4069, 4088, 4110, 4126, 4141, 4158,
    4177, 4193, 4211, 4222, 4238, 4255, 4271, 4289, 4307, 4321, 4336, 4346,
    4358, 4369, 4381, 4395, 4413, 4429, 4445, 4458, 4477, 4494, 4516, 4531,
    4548, 4564, 4582, 4590, 4598, 4606, 4620, 4631, 4641, 4652, 4670, 4682,
    4697, 4719, 4731, 4741, 4755, 4767, 4781, 4793, 4804, 4821, 4833, 4846,
    4861, 4876, 4886, 4897, 4911, 4922, 4936, 4948, 4956, 4965, 4981, 4992,
    5004, 5019, 5037, 5051, 5065, 5078, 5093, 5107, 5123, 5141, 5153, 5166,
    5179, 5192, 5203, 5217, 5227, 5241, 5259, 5274, 5288, 5302, 5316, 5329,
    5339, 5352, 5364, 5378, 5391, 5403, 5413, 5425, 5436, 5449, 5462, 5473,
    5485, 5494, 5504, 5513, 5527, 5536, 5549, 5560, 5571, 5582, 5599, 5618,
    5630, 5642, 5649, 5659, 5674, 5684, 5698, 5713, 5726, 5737, 5745, 5755,
    5765, 5776, 5789, 5798, 5811, 5825, 5839, 5848, 5858, 5870, 5881, 5890,
    5907, 5916, 5929, 5946, 5955, 5967, 5981, 5992, 6007, 6019, 6037, 6052,
    6067, 6081, 6093, 6106, 6118, 6132, 6146, 6163, 6171, 6184, 6198, 6211,
    6223, 6240, 6258, 6267, 6277, 6287, 6298, 6311, 6320, 6331, 6340, 6351,
    6362, 6375, 6385, 6397, 6414, 6425, 6440, 6449, 6464, 6477, 6486, 6495,
    6509, 6522, 6535, 6546, 6559, 6577, 6592, 6605, 6618, 6632, 6647, 6661,
    6673, 6688, 6702, 6715, 6731, 6747, 6761, 6777, 6793, 6802, 6818, 6831,
    6840, 6852, 6862, 6873, 6884, 6899, 6915, 6929, 6942, 6953, 6969, 6981,
    6993, 7006, 7017, 7028, 7038, 7048, 7063, 7077, 7081, 7090, 7106, 7118,
    7125, 7138, 7149, 7158, 7169, 7185, 7192, 7208, 7218, 7232, 7244, 7252,
    7262, 7272, 7284, 7296, 7309, 7324, 7336, 7350, 7363, 7376, 7391, 7402,
    7415, 7429, 7442, 7454, 7469, 7482, 7492, 7504, 7519, 7531, 7544, 7556,
    7569, 7583, 7596, 7613, 7624, 7637, 7653, 7665, 7675, 7687, 7700, 7713,
    7728, 7740, 7754, 7767, 7782, 7796, 7806, 7820, 7830, 7846, 7862, 7876,
    7893, 7902, 7912, 7923, 7934, 7945, 7957, 7971, 7978, 7986, 7997, 8012,
    8022, 8034, 8051, 8068, 8076, 8087, 8097, 8107, 8119, 8130, 8139, 8150,
    8160, 8172, 8186, 8197, 8209, 8224, 8237, 8249, 8259, 8269, 8283, 8294,
    8302, 8314, 8326, 8337, 8346, 8359, 8368, 8380, 8395, 8407, 8421, 8437,
    8447, 8460, 8475, 8489, 8502, 8514, 8530, 8544, 8560, 8574, 8582, 8595,
    8606, 8617, 8632, 8643, 8652, 8663, 8673, 8683, 8696, 8709, 8716, 8728,
    8743, 8756, 8770, 8784, 8791, 8796, 8804, 8811, 8824, 8840, 8855, 8867,
    8883, 8900, 8916, 8930, 8944, 8959, 8974, 8988, 9000, 9011, 9025, 9037,
    9049, 9063, 9078, 9091, 9106, 9119, 9130, 9143, 9159, 9175, 9186, 9200,
    9214, 9230, 9242, 9258, 9271, 9290, 9309, 9324, 9336, 9353, 9369, 9382,
    9400, 9415, 9432, 9448, 9463, 9480, 9494, 9503, 9518, 9532, 9548, 9567,
    9585, 9589, 9603, 9616, 9629, 9642, 9655, 9669, 9688, 9706, 9721, 9732,
    9742, 9754, 9761, 9774, 9780, 9789, 9795, 9804, 9814, 9827, 9834, 9844,
    9859, 9871, 9878, 9888, 9895, 9906, 9916, 9926, 9940, 9954, 9970, 9985,
    9997, 10010, 10024, 10033, 10046, 10056, 10065, 10076, 10089, 10102, 10116, 10127,
    10141, 10151, 10165, 10179, 10195, 10209, 10223, 10236, 10253, 10266, 10283, 10298,
    10314, 10335, 10346, 10358, 10374, 10388, 10402, 10413, 10429, 10446, 10456, 10472,
    10484, 10501, 10514, 10524, 10533, 10546, 10561, 10575, 10591, 10606, 10622, 10633,
    10651, 10665, 10681, 10691, 10701, 10715, 10727, 10745, 10755, 10765, 10775, 10785,
    10798, 10811, 10827, 10842, 10858, 10875, 10888, 10905, 10922, 10932, 10944, 10961,
    10972, 10984, 10994, 11014, 11027, 11039, 11049, 11060, 11071, 11081, 11092, 11103,
    11114, 11126, 11137, 11151, 11164, 11178, 11191, 11201, 11214, 11226, 11238, 11251,
    11262, 11274, 11286, 11295, 11307, 11317, 11329, 11341, 11355, 11365, 11379, 11393,
    11406, 11421, 11435, 11449, 11459, 11469, 11481, 11495, 11510, 11522, 11530, 11545,
    11555, 11569, 11582, 11595, 11609, 11619, 11625, 11634, 11647, 11657, 11667, 11675,
    11690, 11701, 11710, 11723, 11735, 11741, 11754, 11765, 11774, 11785, 11799, 11809,
    11819, 11829, 11841, 11859, 11874, 11887, 11900, 11916, 11928, 11942, 11959, 11969,
    11984, 11999, 12013, 12023, 12035, 12048, 12061, 12074, 12085, 12099, 12109, 12123,
    12136, 12145, 12156, 12171, 12182, 12194, 12204, 12217, 12230, 12245, 12258, 12272,
    12283, 12299, 12313, 12326, 12346, 12366, 12377, 12385, 12395, 12409, 12419, 12433,
    12444, 12457, 12470, 12479, 12491, 12511, 12531, 12543, 12557, 12569, 12582, 12595,
    12611, 12622, 12635, 12647, 12659, 12672, 12683, 12696, 12707, 12721, 12726, 12739,
    12750, 12758, 12774, 12783, 12795, 12806, 12819, 12828, 12839, 12849, 12860, 12874,
    12890, 12905, 12914, 12926, 12937, 12952, 12962, 12974, 12985, 12998, 13010, 13020,
    13029, 13038, 13052, 13069, 13079, 13092, 13102, 13115, 13126, 13138, 13152, 13166,
    13175, 13189, 13203, 13215, 13233, 13246, 13258, 13271, 13278, 13289, 13300, 13307,
    13317, 13328, 13338, 13352, 13365, 13375, 13385, 13398, 13407, 13420, 13429, 13440,
    13451, 13464, 13477, 13489, 13501, 13511, 13523, 13535, 13549, 13560, 13571, 13585,
    13603, 13622, 13634, 13646, 13659, 13672, 13682, 13689, 13698, 13711, 13722, 13733,
    13743, 13754, 13770, 13785, 13798, 13812, 13829, 13842, 13850, 13860, 13871, 13880,
    13891, 13901, 13911, 13925, 13939, 13951, 13966, 13974, 13991, 14007, 14024, 14041,
    14060, 14071, 14085, 14104, 14116, 14128, 14142, 14157, 14171, 14186, 14198, 14208,
    14218, 14231, 14246, 14261, 14279, 14295, 14309, 14320, 14330, 14341, 14351, 14364,
    14374, 14388, 14403, 14414, 14426, 14438, 14448, 14457, 14469, 14481, 14493, 14509,
    14522, 14539, 14550, 14564, 14579, 14592, 14605, 14620, 14631, 14644, 14656, 14667,
    14680, 14694, 14705, 14715, 14726, 14737, 14750, 14762, 14774, 14788, 14801, 14814,
    14829, 14843, 14853, 14867, 14880, 14898, 14909, 14921, 14935, 14951, 14965, 14976,
    14990, 15002, 15008, 15017, 15035, 15049, 15060, 15076, 15090, 15110, 15124, 15139,
    15154, 15169, 15183, 15194, 15207, 15221, 15234, 15242, 15254, 15265, 15281, 15293,
    15305, 15315, 15328, 15338, 15348, 15361, 15373, 15388, 15401, 15412, 15425, 15440,
    15455, 15468, 15481, 15494, 15507, 15520, 15535, 15547, 15561, 15572, 15584, 15598,
    15617, 15631, 15641, 15649, 15660, 15667, 15677, 15682, 15689, 15699, 15707, 15718,
    15731, 15740, 15752, 15765, 15779, 15791, 15801, 15815, 15831, 15846, 15862, 15876,
    15888, 15902, 15912, 15923, 15928, 15936, 15943, 15953, 15962, 15975, 15990, 16005,
    16022, 16041, 16057, 16066, 16078, 16087, 16098, 16108, 16120, 16131, 16143, 16152,
    16167, 16181, 16190, 16203, 16218, 16232, 16243, 16256, 16269, 16280, 16293, 16305,
    16315, 16327, 16336, 16350, 16364, 16381, 16397, 16410, 16422, 16436, 16449, 16463,
    16474, 16486, 16496, 16507, 16515, 16526, 16539, 16553, 16572, 16585, 16603, 16620,
    16632, 16645, 16655, 16667, 16678, 16689, 16699, 16714, 16728, 16741, 16750, 16759,
    16771, 16782, 16793, 16806, 16817, 16828, 16841, 16854, 16868, 16883, 16894, 16906,
    16918, 16933, 16946, 16955, 16968, 16979, 16989, 17008, 17018, 17030, 17041, 17060,
    17080, 17097, 17111, 17124, 17136, 17145, 17157, 17171, 17184, 17192, 17202, 17214,
    17227, 17238, 17251, 17262, 17270, 17282, 17301, 17319, 17340, 17360, 17371, 17382,
    17394, 17404, 17413, 17426, 17446, 17456, 17468, 17486, 17503, 17518, 17531, 17546,
    17559, 17571, 17585, 17603, 17627, 17653, 17672, 17693, 17703, 17716, 17729, 17745,
    17750, 17759, 17770, 17783, 17798, 17809, 17820, 17836, 17849, 17862, 17876, 17888,
    17908, 17921, 17936, 17952, 17962, 17974, 17985, 17998, 18011, 18028, 18038, 18048,
    18060, 18071, 18084, 18097, 18112, 18120, 18132, 18146, 18152, 18162, 18176, 18189,
    18200, 18212, 18228, 18241, 18256, 18268, 18282, 18294, 18306, 18319, 18333, 18346,
    18360, 18369, 18379, 18386, 18399, 18411, 18422, 18430, 18440, 18453, 18467, 18484,
    18505, 18525, 18538, 18550, 18565, 18578, 18589, 18602, 18614, 18625, 18636, 18649,
    18663, 18673, 18687, 18703, 18716, 18727, 18743, 18756, 18767, 18778, 18792, 18803,
    18821, 18832, 18844, 18856, 18869, 18882, 18897, 18913, 18930, 18942, 18956, 18965,
    18982, 18995, 19006, 19017, 19031, 19046, 19060, 19073, 19086, 19098, 19111, 19125,
    19137, 19148, 19163, 19174, 19188, 19202, 19215, 19229, 19241, 19253, 19262, 19276,
    19292, 19304, 19314, 19332, 19344, 19357, 19371, 19388, 19402, 19416, 19430, 19446,
    19460, 19472, 19484, 19499, 19516, 19529, 19543, 19556, 19567, 19579, 19589, 19600,
    19612, 19627, 19636, 19643, 19655, 19673, 19688, 19702, 19713, 19727, 19739, 19750,
    19764, 19776, 19786, 19794, 19809, 19822, 19835, 19846, 19854, 19868, 19882, 19895,
    19907, 19919, 19929, 19939, 19948, 19961, 19975, 19991, 20000, 20015, 20027, 20039,
    20057, 20068, 20076, 20088, 20100, 20113, 20125, 20139, 20154, 20171, 20181, 20198,
    20208, 20224, 20237, 20249, 20265, 20273, 20282, 20291, 20304, 20317, 20327, 20340,
    20350, 20363, 20380, 20398, 20410, 20423, 20434, 20447, 20460, 20472, 20483, 20495,
    20508, 20524, 20539, 20551, 20563, 20574, 20586, 20599, 20606, 20618, 20627, 20637,
    20648, 20660, 20676, 20687, 20700, 20714, 20722, 20733, 20742, 20752, 20767, 20786,
    20801, 20809, 20820, 20828, 20838, 20849, 20861, 20871, 20886, 20903, 20916, 20929,
    20942, 20952, 20966, 20982, 20993, 21004, 21014, 21028, 21039, 21050, 21062, 21076,
    21091, 21102, 21112, 21125, 21140, 21150, 21162, 21173, 21186, 21202, 21217, 21234,
    21242, 21251, 21260, 21271, 21279, 21286, 21299, 21309, 21323, 21334, 21347, 21358,
    21370, 21384, 21396, 21410, 21421, 21437, 21452, 21458, 21471, 21482, 21495, 21503,
    21518, 21528, 21543, 21553, 21557, 21565, 21575, 21585, 21597, 21604, 21619, 21632,
    21649, 21666, 21679, 21694, 21705, 21712, 21722, 21734, 21747, 21761, 21775, 21794,
    21809, 21826, 21841, 21851, 21862, 21875, 21887, 21898, 21911, 21923, 21935, 21947,
    21961, 21969, 21979, 21990, 22003, 22017, 22030, 22040, 22053, 22067, 22079, 22094,
    22106, 22118, 22130, 22146, 22159, 22172, 22185, 22199, 22211, 22224, 22237, 22250,
    22267, 22280, 22293, 22307, 22320, 22334, 22347, 22359, 22378, 22393, 22405, 22417,
    22432, 22443, 22454, 22467, 22476, 22489, 22503, 22518, 22526, 22537, 22550, 22563,
    22574, 22582, 22594, 22605, 22614, 22628, 22640, 22654, 22668, 22680, 22695, 22711,
    22723, 22737, 22751, 22767, 22780, 22795, 22806, 22819, 22836, 22850, 22866, 22886,
    22907, 22929, 22945, 22956, 22969, 22980, 22993, 23002, 23012, 23021, 23033, 23043,
    23053, 23065, 23077, 23094, 23104, 23117, 23128, 23141, 23161, 23177, 23196, 23214,
    23232, 23252, 23266, 23279, 23291, 23306, 23321, 23337, 23353, 23368, 23380, 23392,
    23407, 23424, 23438, 23450, 23463, 23472, 23487, 23498, 23510, 23522, 23536, 23547,
    23553, 23561, 23572, 23583, 23596, 23607, 23624, 23636, 23644, 23659, 23669, 23677,
    23688, 23701, 23710, 23721, 23729, 23741, 23756, 23768, 23781, 23795, 23805, 23815,
    23826, 23840, 23852, 23867, 23878, 23889, 23902, 23914, 23928, 23943, 23956, 23967,
    23976, 23995, 24006, 24017, 24029, 24043, 24058, 24071, 24087, 24100, 24110, 24123,
    24138, 24150, 24163, 24173, 24190, 24203, 24216, 24231, 24242, 24254, 24268, 24282,
    24293, 24306, 24321, 24332, 24345, 24359, 24377, 24392, 24410, 24423, 24438, 24450,
    24464, 24482, 24499, 24514, 24524, 24538, 24552, 24563, 24583, 24602, 24621, 24642,
    24658, 24673, 24686, 24699, 24713, 24727, 24744, 24758, 24769, 24782, 24798, 24815,
    24829, 24843, 24855, 24872, 24886, 24897, 24913, 24929, 24943, 24963, 24979, 24994,
    25008, 25021, 25036, 25045, 25054, 25063, 25074, 25085, 25103, 25120, 25137, 25159,
    25179, 25198, 25217, 25234, 25248, 25267, 25285, 25302, 25314, 25323, 25335, 25349,
    25361, 25369, 25376, 25389, 25402, 25415, 25426, 25440, 25459, 25473, 25484, 25497,
    25507, 25519, 25531, 25543, 25551, 25562, 25578, 25595, 25606, 25618, 25626, 25641,
    25658, 25667, 25683, 25697, 25712, 25724, 25737, 25750, 25770, 25788, 25806, 25819,
    25833, 25848, 25858, 25871, 25884, 25891, 25904, 25911, 25920, 25930, 25945, 25955,
    25968, 25983, 25999, 26007, 26020, 26031, 26046, 26060, 26076, 26089, 26103, 26119,
    26129, 26139, 26152, 26162, 26177, 26191, 26202, 26216, 26227, 26240, 26257, 26269,
    26275, 26284, 26294, 26309, 26322, 26332, 26341, 26351, 26360, 26370, 26382, 26393,
    26404, 26412, 26423, 26434, 26446, 26459, 26471, 26484, 26495, 26504, 26513, 26528,
    26537, 26551, 26562, 26571, 26584, 26595, 26606, 26618, 26629, 26641, 26657, 26668,
    26685, 26702, 26718, 26728, 26738, 26749, 26762, 26776, 26784, 26796, 26811, 26825,
    26838, 26849, 26860, 26872, 26885, 26895, 26907, 26924, 26939, 26956, 26970, 26986,
    26998, 27012, 27035, 27047, 27060, 27071, 27088, 27103, 27118, 27130, 27141, 27153,
    27165, 27178, 27191, 27206, 27220, 27237, 27253, 27262, 27274, 27288, 27302, 27315,
    27330, 27343, 27358, 27367, 27378, 27389, 27396, 27406, 27418, 27432, 27439, 27449,
    27458, 27470, 27474, 27486, 27496, 27508, 27517, 27528, 27538, 27547, 27559, 27566,
    27575, 27588, 27601, 27611, 27625, 27638, 27650, 27667, 27677, 27689, 27701, 27712,
    27725, 27738, 27751, 27767, 27780, 27792, 27803, 27815, 27829, 27842, 27853, 27871,
    27878, 27891, 27901, 27911, 27923, 27933, 27946, 27962, 27976, 27988, 27998, 28008,
    28020, 28031, 28044, 28059, 28068, 28079, 28092, 28104, 28116, 28130, 28141, 28153,
    28166, 28178, 28189, 28197, 28208, 28220, 28231, 28242, 28255, 28268, 28282, 28297,
    28308, 28318, 28332, 28343, 28353, 28364, 28382, 28395, 28409, 28420, 28434, 28450,
    28465, 28478, 28489, 28499, 28511, 28522, 28538, 28553, 28564, 28575, 28585, 28595,
    28611, 28624, 28635, 28646, 28657, 28668, 28677, 28688, 28700, 28716, 28732, 28742,
    28760, 28778, 28794, 28807, 28818, 28830, 28844, 28859, 28875, 28888, 28899, 28910,
    28922, 28934, 28945, 28959, 28974, 28985, 28996, 29009, 29020, 29034, 29043, 29055,
    29068, 29081, 29098, 29110, 29124, 29135, 29150, 29166, 29182, 29193, 29206, 29219,
    29231, 29246, 29263, 29279, 29297, 29306, 29318, 29332, 29345, 29359, 29369, 29381,
    29392, 29398, 29411, 29420, 29425, 29433, 29443, 29455, 29469, 29487, 29500, 29514,
    29525, 29538, 29548, 29556, 29566, 29576, 29587, 29600, 29615, 29633, 29644, 29657,
    29666, 29674, 29684, 29698, 29711, 29722, 29733, 29747, 29758, 29772, 29782, 29795,
    29808, 29821, 29833, 29843, 29855, 29865, 29877, 29888, 29899, 29912, 29924, 29936,
    29952, 29962, 29977, 29991, 30005, 30024, 30038, 30052, 30067, 30079, 30097, 30112,
    30127, 30143, 30155, 30170, 30180, 30192, 30205, 30215, 30230, 30248, 30265, 30279,
    30297, 30314, 30330, 30347, 30359, 30373, 30386, 30399, 30413, 30431, 30440, 30454,
    30467, 30480, 30494, 30509, 30520, 30534, 30546, 30558, 30570, 30580, 30595, 30607,
    30619, 30631, 30641, 30650, 30666, 30678, 30692, 30703, 30714, 30726, 30743, 30756,
    30777, 30792, 30798, 30807, 30817, 30835, 30851, 30863, 30880, 30891, 30903, 30914,
    30924, 30937, 30947, 30957, 30968, 30981, 30991, 31004, 31014, 31026, 31039, 31052,
    31064, 31077, 31088, 31100, 31116, 31124, 31131, 31141, 31159, 31169, 31179, 31191,
    31203, 31216, 31228, 31240, 31252, 31268, 31282, 31300, 31307, 31317, 31328, 31338,
    31345, 31355, 31369, 31381, 31392, 31404, 31412, 31416, 31423, 31432, 31447, 31457,
    31473, 31486, 31496, 31508, 31523, 31533, 31549, 31565, 31581, 31600, 31613, 31628,
    31641, 31652, 31665, 31677, 31690, 31698, 31709, 31722, 31731, 31740, 31751, 31764,
    31780, 31792, 31805, 31820, 31831, 31849, 31863, 31871, 31876, 31884, 31892, 31903,
    31916, 31929, 31940, 31950, 31962, 31977, 31989, 32007, 32019, 32035, 32047, 32058,
    32071, 32083, 32094, 32104, 32117, 32132, 32148, 32161, 32171, 32184, 32196, 32207,
    32217, 32228, 32243, 32257, 32272, 32282, 32293, 32306, 32322, 32336, 32351, 32365,
    32375, 32386, 32400, 32413, 32423, 32436, 32451, 32455, 32462, 32477, 32486, 32497,
    32514, 32521, 32534, 32547, 32562, 32572, 32584, 32597, 32610, 32621, 32634, 32650,
    32665, 32679, 32689, 32704, 32717, 32727, 32739, 32753, 32762, 32775, 32785, 32796,
    32806, 32819, 32832, 32845, 32859, 32873, 32883, 32895, 32905, 32918, 32932, 32948,
    32960, 32973, 32991, 32997, 33006, 33015, 33026, 33045, 33054, 33065, 33078, 33090,
    33101, 33115, 33128, 33143, 33151, 33160, 33168, 33178, 33186, 33197, 33208, 33218,
    33230, 33242, 33252, 33264, 33277, 33292, 33305, 33316, 33327, 33340, 33351, 33364,
    33375, 33387, 33399, 33410, 33423, 33430, 33440, 33453, 33468, 33477, 33486, 33497,
    33510, 33520, 33533, 33547, 33560, 33575, 33587, 33597, 33609, 33621, 33629, 33641,
    33657, 33669, 33678, 33689, 33702, 33712, 33723, 33738, 33754, 33762, 33775, 33791,
    33803, 33814, 33829, 33840, 33851, 33867, 33880, 33897, 33909, 33923, 33938, 33955,
    33967, 33978, 33991, 34003, 34016, 34028, 34042, 34053, 34064, 34073, 34085, 34099,
    34113, 34122, 34134, 34148, 34164, 34173, 34185, 34198, 34209, 34224, 34235, 34252,
    34266, 34279, 34290, 34299, 34310, 34323, 34338, 34351, 34363, 34372, 34384, 34394,
    34404, 34416, 34427, 34439, 34452, 34466, 34482, 34497, 34506, 34518, 34532, 34548,
    34559, 34572, 34585, 34599, 34610, 34621, 34634, 34644, 34654, 34666, 34684, 34704,
    34715, 34728, 34747, 34757, 34769, 34782, 34794, 34810, 34831, 34845, 34855, 34868,
    34878, 34888, 34897, 34906, 34919, 34931, 34941, 34956, 34968, 34977, 34990, 35005,
    35021, 35034, 35042, 35056, 35071, 35085, 35097, 35114, 35124, 35138, 35149, 35161,
    35174, 35184, 35196, 35205, 35218, 35233, 35242, 35253, 35265, 35274, 35286, 35299,
    35312, 35327, 35336, 35350, 35363, 35377, 35392, 35402, 35414, 35425, 35432, 35442,
    35455, 35469, 35482, 35496, 35509, 35522, 35540, 35550, 35562, 35575, 35588, 35600,
    35615, 35629, 35635, 35642, 35652, 35661, 35675, 35683, 35692, 35701, 35715, 35729,
    35739, 35749, 35762, 35777, 35791, 35805, 35815, 35832, 35844, 35858, 35871, 35883,
    35897, 35912, 35920, 35933, 35945, 35957, 35968, 35979, 35996, 36009, 36019, 36035,
    36045, 36056, 36073, 36087, 36100, 36115, 36124, 36139, 36149, 36162, 36175, 36190,
    36202, 36215, 36226, 36238, 36250, 36259, 36270, 36281, 36295, 36307, 36319, 36334,
    36347, 36359, 36373, 36382, 36389, 36400, 36414, 36424, 36437, 36447, 36462, 36471,
    36485, 36495, 36505, 36522, 36542, 36553, 36563, 36576, 36592, 36605, 36618, 36630,
    36643, 36656, 36669, 36679, 36692, 36707, 36720, 36734, 36746, 36756, 36764, 36782,
    36796, 36809, 36825, 36840, 36854, 36872, 36885, 36894, 36906, 36923, 36935, 36949,
    36964, 36980, 36992, 37003, 37019, 37032, 37042, 37054, 37065, 37081, 37094, 37106,
    37118, 37134, 37150, 37165, 37177, 37189, 37203, 37216, 37227, 37237, 37248, 37264,
    37274, 37283, 37293, 37304, 37316, 37329, 37340, 37353, 37364, 37375, 37388, 37400,
    37411, 37429, 37446, 37460, 37475, 37485, 37495, 37505, 37518, 37530, 37542, 37552,
    37564, 37580, 37594, 37600, 37611, 37620, 37633, 37643, 37654, 37665, 37675, 37688,
    37697, 37709, 37721, 37737, 37752, 37764, 37777, 37789, 37802, 37812, 37822, 37835,
    37851, 37866, 37883, 37899, 37912, 37920, 37930, 37939, 37948, 37958, 37967, 37980,
    37996, 38011, 38029, 38041, 38056, 38071, 38084, 38096, 38113, 38132, 38146, 38158,
    38174, 38191, 38206, 38218, 38228, 38240, 38251, 38261, 38277, 38290, 38306, 38321,
    38333, 38349, 38362, 38375, 38396, 38413, 38425, 38435, 38446, 38456, 38465, 38476,
    38488, 38500, 38512, 38522, 38532, 38545, 38555, 38567, 38580, 38594, 38606, 38619,
    38627, 38641, 38653, 38666, 38680, 38694, 38707, 38718, 38728, 38736, 38750, 38762,
    38774, 38786, 38798, 38812, 38825, 38841, 38857, 38870, 38884, 38898, 38911, 38924,
    38939, 38954, 38965, 38982, 38994, 39006, 39018, 39033, 39049, 39061, 39074, 39090,
    39101, 39118, 39131, 39146, 39163, 39176, 39188, 39204, 39221, 39236, 39251, 39263,
    39274, 39286, 39297, 39306, 39319, 39330, 39347, 39357, 39368, 39384, 39394, 39409,
    39421, 39435, 39449, 39464, 39479, 39494, 39506, 39518, 39531, 39545, 39557, 39566,
    39583, 39602, 39617, 39631, 39638, 39655, 39668, 39681, 39697, 39712, 39723, 39736,
    39750, 39764, 39778, 39791, 39805, 39824, 39842, 39856, 39873, 39887, 39900, 39914,
    39932, 39947, 39960, 39978, 39992, 40005, 40023, 40037, 40052, 40068, 40088, 40106,
    40121, 40134, 40152, 40167, 40180, 40195, 40211, 40228, 40241, 40253, 40272, 40288,
    40301, 40315, 40327, 40343, 40363, 40378, 40388, 40401, 40417, 40429, 40440, 40458,
    40469, 40482, 40494, 40509, 40522, 40533, 40545, 40557, 40568, 40579, 40596, 40611,
    40623, 40640, 40652, 40664, 40671, 40685, 40699, 40712, 40719, 40729, 40742, 40754,
    40766, 40782, 40791, 40802, 40812, 40824, 40833, 40844, 40852, 40862, 40871, 40882,
    40893, 40904, 40919, 40928, 40934, 40943, 40956, 40974, 40985, 40995, 41006, 41019,
    41031, 41043, 41056, 41067, 41075, 41089, 41097, 41112, 41124, 41138, 41152, 41172,
    41187, 41202, 41220, 41229, 41240, 41249, 41260, 41271, 41282, 41297, 41304, 41314,
    41328, 41334, 41343, 41363, 41376, 41388, 41407, 41424, 41439, 41450, 41466, 41476,
    41487, 41496, 41507, 41520, 41533, 41546, 41558, 41575, 41592, 41602, 41615, 41625,
    41634, 41641, 41651, 41660, 41671, 41684, 41695, 41699, 41711, 41721, 41730, 41737,
    41756, 41771, 41784, 41797, 41804, 41814, 41825, 41836, 41841, 41849, 41859, 41869,
    41880, 41893, 41904, 41913, 41923, 41942, 41951, 41961, 41970, 41978, 41988, 42003,
    42012, 42031, 42047, 42057, 42068, 42084, 42092, 42104, 42116, 42128, 42140, 42148,
    42159, 42170, 42184, 42197, 42213, 42223, 42235, 42248, 42262, 42277, 42289, 42298,
    42311, 42322, 42335, 42343, 42353, 42365, 42378, 42390, 42399, 42409, 42420, 42429,
    42440, 42456, 42470, 42481, 42492, 42504, 42517, 42528, 42539, 42548, 42557, 42566,
    42578, 42591, 42603, 42612, 42620, 42630, 42642, 42652, 42662, 42674, 42686, 42700,
    42712, 42724, 42734, 42746, 42758, 42774, 42788, 42794, 42803, 42814, 42827, 42843,
    42855, 42869, 42883, 42892, 42907, 42919, 42934, 42946, 42959, 42972, 42991, 43005,
    43021, 43036, 43049, 43059, 43072, 43084, 43098, 43112, 43124, 43137, 43150, 43162,
    43178, 43191, 43203, 43216, 43229, 43241, 43255, 43265, 43278, 43288, 43298, 43310,
    43325, 43335, 43347, 43363, 43376, 43386, 43398, 43412, 43422, 43434, 43448, 43460,
    43471, 43483, 43502, 43515, 43528, 43542, 43552, 43565, 43580, 43592, 43606, 43617,
    43629, 43638, 43650, 43663, 43674, 43689, 43704, 43716, 43730, 43740, 43754, 43765,
    43779, 43791, 43800, 43814, 43824, 43840, 43855, 43866, 43877, 43891, 43903, 43919,
    43929, 43939, 43954, 43971, 43987, 43995, 44006, 44019, 44036, 44050, 44065, 44081,
    44094, 44104, 44115, 44129, 44140, 44154, 44171, 44184, 44200, 44213, 44220, 44230,
    44242, 44253, 44265, 44276, 44289, 44301, 44311, 44322, 44334, 44346, 44359, 44375,
    44389, 44401, 44414, 44427, 44441, 44451, 44463, 44480, 44491, 44500, 44511, 44521,
    44533, 44546, 44553, 44563, 44576, 44587, 44602, 44615, 44626, 44636, 44649, 44663,
    44674, 44689, 44702, 44711, 44727, 44740, 44752, 44765, 44779, 44798, 44811, 44822,
    44831, 44845, 44852, 44865, 44878, 44888, 44903, 44914, 44923, 44932, 44940, 44951,
    44965, 44980, 44992, 45006, 45020, 45031, 45042, 45058, 45067, 45078, 45087, 45097,
    45109, 45123, 45133, 45144, 45160, 45173, 45185, 45194, 45208, 45217, 45229, 45243,
    45254, 45267, 45282, 45297, 45306, 45317, 45328, 45338, 45355, 45374, 45389, 45406,
    45422, 45440, 45454, 45472, 45489, 45498, 45512, 45523, 45539, 45555, 45570, 45580,
    45597, 45607, 45616, 45628, 45638, 45651, 45662, 45668, 45679, 45688, 45700, 45709,
    45723, 45736, 45752, 45762, 45771, 45786, 45803, 45817, 45823, 45832, 45841, 45850,
    45861, 45870, 45880, 45889, 45902, 45911, 45922, 45937, 45950, 45960, 45971, 45981,
    45992, 46006, 46019, 46031, 46040, 46051, 46062, 46073, 46085, 46093, 46101, 46110,
    46120, 46131, 46144, 46154, 46171, 46180, 46193, 46207, 46223, 46235, 46248, 46258,
    46273, 46282, 46288, 46297, 46310, 46325, 46337, 46351, 46364, 46374, 46389, 46403,
    46416, 46426, 46436, 46441, 46451, 46461, 46476, 46489, 46497, 46504, 46523, 46537,
    46552, 46560, 46571, 46584, 46596, 46606, 46621, 46634, 46646, 46661, 46673, 46684,
    46695, 46708, 46724, 46739, 46751, 46766, 46775, 46786, 46798, 46813, 46827, 46840,
    46850, 46863, 46875, 46887, 46901, 46911, 46924, 46938, 46951, 46965, 46978, 46993,
    47010, 47023, 47034, 47048, 47057, 47067, 47079, 47092, 47101, 47114, 47125, 47137,
    47147, 47159, 47173, 47185, 47201, 47215, 47226, 47238, 47251, 47261, 47276, 47287,
    47301, 47315, 47329, 47345, 47363, 47380, 47395, 47407, 47421, 47434, 47450, 47464,
    47479, 47492, 47502, 47516, 47528, 47542, 47554, 47569, 47583, 47599, 47615, 47631,
    47648, 47662, 47676, 47693, 47702, 47713, 47730, 47746, 47759, 47775, 47789, 47802,
    47815, 47828, 47839, 47849, 47861, 47875, 47891, 47907, 47920, 47934, 47948, 47964,
    47985, 48004, 48018, 48032, 48046, 48055, 48061, 48070, 48081, 48100, 48114, 48128,
    48141, 48153, 48166, 48180, 48196, 48208, 48221, 48236, 48251, 48267, 48280, 48299,
    48312, 48327, 48341, 48356, 48366, 48378, 48405, 48420, 48438, 48459, 48472, 48486,
    48496, 48509, 48524, 48542, 48556, 48568, 48582, 48594, 48610, 48625, 48642, 48652,
    48670, 48686, 48703, 48717, 48732, 48750, 48765, 48782, 48802, 48815, 48832, 48848,
    48870, 48887, 48905, 48920, 48934, 48949, 48960, 48979, 48990, 49003, 49016, 49027,
    49040, 49053, 49065, 49078, 49092, 49107, 49122, 49139, 49153, 49168, 49184, 49193,
    49204, 49216, 49226, 49241, 49253, 49267, 49279, 49291, 49304, 49317, 49331, 49343,
    49355, 49371, 49386, 49402, 49412, 49425, 49435, 49446, 49457, 49468, 49479, 49494,
    49507, 49517, 49535, 49548, 49557, 49569, 49585, 49597, 49611, 49627, 49637, 49656,
    49669, 49683, 49691, 49700, 49711, 49725, 49737, 49747, 49762, 49777, 49791, 49804,
    49816, 49829, 49843, 49850, 49860, 49873, 49889, 49904, 49918, 49928, 49940, 49952,
    49967, 49983, 49998, 50014, 50025, 50038, 50049, 50058, 50069, 50080, 50091, 50104,
    50115, 50129, 50142, 50157, 50166, 50175, 50184, 50195, 50211, 50222, 50236, 50247,
    50258, 50271, 50288, 50298, 50310, 50321, 50331, 50344, 50359, 50373, 50381, 50391,
    50403, 50419, 50430, 50444, 50456, 50466, 50479, 50489, 50498, 50511, 50528, 50542,
    50554, 50566, 50578, 50587, 50602, 50613, 50625, 50639, 50655, 50670, 50682, 50698,
    50710, 50725, 50737, 50750, 50761, 50774, 50784, 50796, 50806, 50817, 50830, 50844,
    50859, 50872, 50883, 50898, 50914, 50927, 50940, 50953, 50965, 50983, 50994, 51007,
    51020, 51033, 51043, 51055, 51068, 51083, 51094, 51104, 51116, 51128, 51142, 51152,
    51164, 51172, 51183, 51194, 51207, 51220, 51234, 51251, 51266, 51280, 51297, 51311,
    51329, 51342, 51358, 51371, 51384, 51397, 51407, 51416, 51428, 51441, 51456, 51476,
    51489, 51496, 51507, 51522, 51531, 51552, 51569, 51586, 51607, 51628, 51644, 51654,
    51665, 51675, 51687, 51698, 51714, 51727, 51737, 51750, 51765, 51778, 51790, 51801,
    51811, 51827, 51836, 51847, 51858, 51872, 51878, 51887, 51897, 51906, 51917, 51927,
    51934, 51944, 51956, 51968, 51977, 51989, 51999, 52013, 52029, 52045, 52062, 52075,
    52086, 52097, 52108, 52121, 52137, 52148, 52156, 52169, 52179, 52190, 52203, 52215,
    52228, 52238, 52251, 52265, 52276, 52287, 52299, 52309, 52318, 52328, 52340, 52348,
    52359, 52370, 52382, 52387, 52395, 52409, 52422, 52431, 52441, 52452, 52465, 52479,
    52493, 52509, 52523, 52536, 52546, 52558, 52570, 52584, 52599, 52615, 52631, 52646,
    52658, 52671, 52681, 52693, 52704, 52715, 52726, 52738, 52748, 52759, 52769, 52782,
    52794, 52808, 52818, 52832, 52844, 52858, 52872, 52885, 52897, 52909, 52923, 52936,
    52947, 52961, 52969, 52981, 52991, 53004, 53014, 53023, 53034, 53045, 53049, 53060,
    53070, 53079, 53089, 53101, 53108, 53119, 53133, 53151, 53163, 53175, 53186, 53203,
    53217, 53232, 53245, 53255, 53265, 53276, 53287, 53299, 53312, 53324, 53338, 53347,
    53358, 53368, 53382, 53394, 53408, 53423, 53435, 53445, 53455, 53467, 53481, 53492,
    53507, 53519, 53534, 53555, 53567, 53578, 53589, 53599, 53609, 53620, 53632, 53643,
    53655, 53665, 53682, 53698, 53708, 53721, 53731, 53743, 53754, 53763, 53776, 53789,
    53803, 53813, 53827, 53835, 53845, 53862, 53876, 53888, 53896, 53908, 53922, 53939,
    53950, 53965, 53979, 53989, 54000, 54013, 54022, 54039, 54051, 54063, 54075, 54085,
    54095, 54113, 54130, 54149, 54163, 54179, 54191, 54205, 54214, 54225, 54235, 54246,
    54258, 54267, 54279, 54291, 54300, 54311, 54325, 54339, 54351, 54363, 54375, 54390,
    54403, 54419, 54432, 54443, 54456, 54473, 54489, 54503, 54513, 54524, 54536, 54549,
    54558, 54569, 54580, 54590, 54603, 54612, 54621, 54631, 54641, 54655, 54666, 54683,
    54696, 54708, 54720, 54731, 54745, 54758, 54768, 54777, 54784, 54794, 54804, 54817,
    54829, 54839, 54853, 54867, 54886, 54897, 54909, 54921, 54932, 54944, 54956, 54969,
    54982, 54992, 55009, 55021, 55036, 55052, 55061, 55077, 55093, 55104, 55115, 55132,
    55142, 55154, 55166, 55175, 55187, 55197, 55205, 55216, 55228, 55243, 55254, 55265,
    55281, 55292, 55304, 55315, 55328, 55343, 55360, 55371, 55380, 55391, 55406, 55419,
    55434, 55446, 55454, 55470, 55479, 55489, 55499, 55509, 55520, 55534, 55547, 55557,
    55571, 55586, 55599, 55610, 55620, 55630, 55643, 55654, 55664, 55677, 55690, 55701,
    55714, 55725, 55735, 55752, 55764, 55778, 55792, 55805, 55820, 55830, 55842, 55854,
    55865, 55877, 55890, 55900, 55915, 55927, 55941, 55954, 55965, 55975, 55987, 55997,
    56008, 56020, 56031, 56040, 56051, 56064, 56075, 56085, 56095, 56106, 56116, 56128,
    56142, 56153, 56169, 56184, 56198, 56208, 56222, 56238, 56247, 56261, 56276, 56289,
    56298, 56309, 56319, 56337, 56350, 56364, 56371, 56384, 56396, 56406, 56416, 56427,
    56439, 56450, 56464, 56476, 56485, 56501, 56518, 56535, 56552, 56565, 56580, 56594,
    56609, 56624, 56638, 56648, 56663, 56681, 56700, 56717, 56727, 56742, 56758, 56773,
    56786, 56802, 56810, 56819, 56831, 56845, 56853, 56866, 56877, 56891, 56906, 56922,
    56936, 56947, 56959, 56971, 56983, 56993, 57004, 57021, 57034, 57045, 57057, 57071,
    57086, 57099, 57110, 57124, 57135, 57153, 57163, 57179, 57194, 57207, 57221, 57236,
    57252, 57265, 57279, 57291, 57306, 57322, 57334, 57348, 57364, 57371, 57381, 57394,
    57412, 57419, 57429, 57441, 57454, 57470, 57481, 57490, 57506, 57520, 57532, 57544,
    57557, 57570, 57579, 57591, 57602, 57614, 57629, 57646, 57658, 57672, 57681, 57692,
    57708, 57722, 57733, 57746, 57756, 57768, 57784, 57798, 57809, 57818, 57828, 57842,
    57854, 57868, 57874, 57885, 57894, 57910, 57920, 57932, 57942, 57955, 57969, 57977,
    57987, 58000, 58009, 58020, 58030, 58042, 58052, 58062, 58074, 58088, 58101, 58113,
    58127, 58138, 58149, 58162, 58177, 58193, 58212, 58226, 58239, 58252, 58265, 58272,
    58284, 58296, 58308, 58314, 58323, 58332, 58343, 58356, 58368, 58379, 58392, 58406,
    58417, 58427, 58443, 58452, 58463, 58475, 58488, 58504, 58519, 58534, 58544, 58556,
    58568, 58582, 58598, 58610, 58623, 58640, 58654, 58662, 58679, 58688, 58702, 58716,
    58732, 58745, 58759, 58775, 58790, 58801, 58814, 58831, 58846, 58861, 58872, 58880,
    58891, 58902, 58915, 58928, 58942, 58952, 58970, 58981, 58993, 59004, 59021, 59027,
    59036, 59050, 59064, 59077, 59090, 59102, 59115, 59128, 59138, 59154, 59167, 59176,
    59188, 59199, 59209, 59216, 59229, 59245, 59257, 59273, 59280, 59293, 59306, 59321,
    59335, 59348, 59362, 59379, 59391, 59406, 59418, 59429, 59442, 59455, 59470, 59487,
    59497, 59506, 59518, 59532, 59546, 59562, 59575, 59586, 59598, 59608, 59620, 59632,
    59646, 59665, 59678, 59689, 59697, 59709, 59716, 59730, 59742, 59755, 59767, 59784,
    59802, 59813, 59828, 59843, 59856, 59868, 59882, 59897, 59914, 59927, 59942, 59951,
    59962, 59972, 59981, 59992, 60006, 60014, 60025, 60038, 60054, 60068, 60083, 60094,
    60107, 60116, 60127, 60146, 60158, 60176, 60196, 60211, 60227, 60241, 60259, 60271,
    60283, 60297, 60312, 60329, 60349, 60366, 60383, 60393, 60404, 60419, 60433, 60441,
    60451, 60460, 60477, 60496, 60509, 60522, 60534, 60546, 60560, 60576, 60591, 60603,
    60613, 60622, 60632, 60639, 60648, 60659, 60668, 60679, 60690, 60703, 60712, 60726,
    60735, 60749, 60763, 60775, 60791, 60801, 60815, 60831, 60845, 60860, 60871, 60886,
    60896, 60908, 60916, 60930, 60941, 60954, 60964, 60974, 60990, 61000, 61012, 61023,
    61034, 61048, 61061, 61071, 61084, 61092, 61104, 61115, 61129, 61142, 61156, 61167,
    61178, 61193, 61207, 61222, 61236, 61253, 61260, 61270, 61282, 61294, 61308, 61320,
    61329, 61339, 61354, 61362, 61372, 61384, 61397, 61407, 61420, 61430, 61443, 61453,
    61465, 61478, 61493, 61505, 61518, 61531, 61547, 61561, 61569, 61579, 61593, 61606,
    61622, 61638, 61653, 61667, 61686, 61702, 61713, 61727, 61740, 61753, 61764, 61776,
    61786, 61801, 61816, 61829, 61843, 61857, 61872, 61884, 61899, 61913, 61924, 61938,
    61951, 61964, 61978, 61994, 62009, 62022, 62035, 62049, 62063, 62073, 62089, 62100,
    62109, 62121, 62136, 62146, 62157, 62170, 62182, 62196, 62209, 62219, 62230, 62245,
    62255, 62265, 62280, 62290, 62306, 62317, 62330, 62346, 62361, 62376, 62390, 62404,
    62416, 62433, 62450, 62463, 62474, 62487, 62500, 62513, 62524, 62535, 62546, 62556,
    62571, 62588, 62600, 62617, 62631, 62647, 62658, 62669, 62684, 62694, 62705, 62714,
    62725, 62735, 62748, 62756, 62766, 62790, 62807, 62820, 62838, 62855, 62870, 62883,
    62899, 62911, 62924, 62932, 62944, 62954, 62965, 62974, 62986, 63000, 63010, 63018,
    63029, 63043, 63053, 63065, 63079, 63095, 63105, 63118, 63131, 63142, 63155, 63168,
    63180, 63192, 63206, 63218, 63232, 63245, 63258, 63276, 63287, 63296, 63306, 63316,
    63325, 63336, 63345, 63354, 63365, 63374, 63385, 63399, 63407, 63417, 63429, 63438,
    63450, 63459, 63471, 63482, 63494, 63508, 63519, 63533, 63544, 63558, 63570, 63581,
    63596, 63606, 63617, 63632, 63650, 63667, 63683, 63699, 63714, 63731, 63743, 63754,
    63766, 63781, 63791, 63803, 63812, 63822, 63832, 63847, 63857, 63870, 63880, 63896,
    63912, 63931, 63948, 63962, 63976, 63992, 64008, 64021, 64036, 64052, 64065, 64078,
    64093, 64110, 64121, 64135, 64150, 64164, 64177, 64193, 64204, 64214, 64226, 64237,
    64251, 64264, 64271, 64287, 64299, 64309, 64321, 64334, 64348, 64361, 64371, 64385,
    64398, 64412, 64424, 64438, 64451, 64466, 64482, 64496, 64509, 64522, 64537, 64551,
    64566, 64583, 64593, 64605, 64616, 64626, 64640, 64655, 64667, 64681, 64693, 64705,
    64717, 64729, 64743, 64759, 64775, 64790, 64804, 64818, 64830, 64846, 64857, 64871,
    64883, 64896, 64914, 64929, 64941, 64954, 64966, 64977, 64991, 65008, 65023, 65036,
    65051, 65069, 65085, 65093, 65103, 65109, 65118, 65130, 65140, 65155, 65168, 65182,
    65196, 65213, 65231, 65250, 65262, 65273, 65287, 65300, 65314, 65325, 65333, 65342,
    65355, 65365, 65381, 65399, 65415, 65431, 65451, 65470, 65484, 65498, 65508, 65523,
    65538, 65553, 65567, 65583, 65599, 65614, 65629, 65648, 65664, 65678, 65695, 65712,
    65725, 65743, 65761, 65776, 65795, 65814, 65827, 65843, 65858, 65875, 65890, 65903,
    65917, 65936, 65951, 65970, 65983, 65996, 66010, 66027, 66040, 66053, 66068, 66086,
    66103, 66119, 66133, 66153, 66168, 66185, 66203, 66215, 66228, 66243, 66258, 66270,
    66279, 66287, 66298, 66311, 66322, 66332, 66343, 66356, 66371, 66386, 66402, 66421,
    66442, 66461, 66478, 66494, 66511, 66523, 66539, 66551, 66567, 66585, 66603, 66615,
    66629, 66641, 66655, 66668, 66677, 66688, 66704, 66716, 66731, 66747, 66755, 66766,
    66778, 66799, 66807, 66818, 66828, 66841, 66852, 66866, 66883, 66899, 66913, 66925,
    66942, 66956, 66971, 66988, 67002, 67016, 67030, 67046, 67061, 67078, 67092, 67107,
    67114, 67124, 67134, 67146, 67154, 67170, 67187, 67201, 67224, 67239, 67256, 67277,
    67292, 67302, 67319, 67334, 67353, 67371, 67382, 67395, 67413, 67428, 67441, 67459,
    67473, 67486, 67502, 67519, 67534, 67542, 67553, 67562, 67574, 67583, 67595, 67607,
    67621, 67636, 67649, 67659, 67680, 67689, 67700, 67713, 67725, 67731, 67740, 67750,
    67763, 67772, 67783, 67792, 67803, 67818, 67828, 67843, 67859, 67872, 67881, 67892,
    67907, 67925, 67939, 67951, 67962, 67979, 67989, 68003, 68019, 68030, 68045, 68056,
    68069, 68083, 68096, 68112, 68123, 68136, 68151, 68167, 68178, 68191, 68209, 68220,
    68232, 68247, 68258, 68271, 68282, 68295, 68313, 68327, 68343, 68358, 68372, 68391,
    68412, 68428, 68447, 68460, 68474, 68489, 68498, 68509, 68522, 68526, 68536, 68546,
    68558, 68565, 68578, 68591, 68610, 68622, 68635, 68646, 68660, 68674, 68684, 68696,
    68708, 68718, 68728, 68743, 68760, 68772, 68786, 68798, 68812, 68826, 68842, 68854,
    68867, 68880, 68893, 68908, 68920, 68929, 68945, 68959, 68970, 68980, 68991, 69005,
    69021, 69034, 69047, 69062, 69073, 69087, 69101, 69112, 69126, 69136, 69149, 69163,
    69177, 69192, 69208, 69221, 69239, 69252, 69267, 69278, 69291, 69306, 69320, 69333,
    69346, 69359, 69371, 69383, 69394, 69407, 69417, 69430, 69441, 69455, 69465, 69480,
    69489, 69500, 69520, 69542, 69554, 69566, 69579, 69591, 69606, 69620, 69633, 69647,
    69662, 69674, 69688, 69705, 69717, 69731, 69743, 69755, 69769, 69781, 69794, 69805,
    69816, 69822, 69831, 69847, 69862, 69874, 69888, 69898, 69911, 69921, 69935, 69947,
    69959, 69970, 69978, 69992, 70007, 70017, 70029, 70042, 70061, 70072, 70085, 70095,
    70111, 70128, 70142, 70157, 70169, 70179, 70191, 70199, 70211, 70232, 70245, 70260,
    70272, 70285, 70296, 70308, 70319, 70325, 70336, 70352, 70366, 70375, 70385, 70397,
    70412, 70433, 70446, 70461, 70476, 70490, 70502, 70516, 70529, 70539, 70551, 70563,
    70574, 70588, 70599, 70610, 70621, 70629, 70645, 70657, 70669, 70681, 70692, 70701,
    70712, 70725, 70734, 70748, 70764, 70776, 70787, 70797, 70811, 70827, 70837, 70847,
    70862, 70871, 70885, 70896, 70908, 70917, 70930, 70948, 70957, 70970, 70980, 70993,
    71003, 71015, 71028, 71039, 71050, 71059, 71070, 71083, 71098, 71109, 71121, 71136,
    71151, 71167, 71182, 71195, 71207, 71222, 71238, 71245, 71258, 71273, 71283, 71298,
    71311, 71323, 71335, 71347, 71361, 71372, 71385, 71391, 71399, 71412, 71426, 71438,
    71449, 71460, 71474, 71488, 71499, 71512, 71523, 71534, 71544, 71558, 71570, 71582,
    71596, 71611, 71621, 71635, 71647, 71660, 71670, 71680, 71697, 71707, 71728, 71740,
    71754, 71768, 71777, 71784, 71795, 71804, 71813, 71824, 71832, 71847, 71858, 71867,
    71878, 71895, 71909, 71926, 71944, 71961, 71974, 71985, 71998, 72010, 72019, 72030,
    72038, 72053, 72065, 72075, 72087, 72101, 72114, 72130, 72143, 72157, 72173, 72186,
    72195, 72207, 72215, 72224, 72234, 72245, 72256, 72266, 72277, 72296, 72318, 72338,
    72356, 72378, 72397, 72412, 72428, 72445, 72460, 72476, 72490, 72506, 72526, 72539,
    72558, 72570, 72585, 72601, 72617, 72632, 72646, 72661, 72674, 72685, 72698, 72713,
    72725, 72736, 72746, 72759, 72773, 72786, 72801, 72818, 72835, 72846, 72863, 72876,
    72894, 72908, 72922, 72935, 72944, 72958, 72972, 72983, 72993, 73003, 73017, 73032,
    73044, 73060, 73076, 73088, 73104, 73118, 73130, 73140, 73152, 73167, 73178, 73193,
    73201, 73211, 73225, 73237, 73249, 73263, 73277, 73292, 73306, 73313, 73317, 73326,
    73339, 73355, 73368, 73383, 73393, 73403, 73414, 73427, 73434, 73451, 73467, 73482,
    73496, 73511, 73523, 73537, 73552, 73565, 73579, 73596, 73609, 73624, 73636, 73655,
    73669, 73686, 73698, 73712, 73726, 73738, 73753, 73764, 73777, 73792, 73806, 73816,
    73826, 73839, 73854, 73869, 73883, 73902, 73918, 73928, 73943, 73956, 73969, 73979,
    73991, 74002, 74014, 74022, 74033, 74041, 74052, 74067, 74081, 74094, 74111, 74124,
    74139, 74152, 74163, 74170, 74183, 74195, 74206, 74215, 74229, 74240, 74252, 74265,
    74274, 74285, 74298, 74311, 74324, 74333, 74344, 74357, 74372, 74382, 74393, 74405,
    74414, 74419, 74434, 74449, 74463, 74477, 74485, 74496, 74512, 74523, 74539, 74552,
    74563, 74576, 74586, 74596, 74607, 74620, 74634, 74643, 74653, 74664, 74678, 74695,
    74714, 74726, 74740, 74749, 74756, 74768, 74779, 74790, 74800, 74812, 74826, 74837,
    74852, 74868, 74880, 74896, 74907, 74919, 74930, 74943, 74956, 74969, 74983, 74996,
    75010, 75022, 75033, 75045, 75058, 75067, 75080, 75098, 75112, 75128, 75140, 75151,
    75167, 75175, 75184, 75195, 75208, 75221, 75233, 75245, 75260, 75277, 75290, 75302,
    75318, 75330, 75346, 75357, 75370, 75386, 75402, 75414, 75426, 75441, 75454, 75469,
    75481, 75498, 75513, 75523, 75538, 75544, 75552, 75564, 75580, 75596, 75606, 75620,
    75633, 75651, 75666, 75679, 75691, 75705, 75714, 75726, 75737, 75750, 75766, 75781,
    75797, 75813, 75830, 75842, 75853, 75864, 75874, 75886, 75898, 75909, 75918, 75927,
    75940, 75955, 75970, 75981, 75994, 76007, 76016, 76030, 76043, 76057, 76065, 76075,
    76090, 76099, 76111, 76128, 76146, 76158, 76168, 76179, 76189, 76202, 76221, 76239,
    76259, 76269, 76280, 76289, 76301, 76315, 76326, 76336, 76348, 76358, 76367, 76379,
    76388, 76396, 76407, 76419, 76431, 76440, 76449, 76460, 76472, 76486, 76498, 76508,
    76519, 76534, 76548, 76556, 76566, 76575, 76587, 76601, 76615, 76630, 76641, 76653,
    76662, 76673, 76684, 76699, 76711, 76724, 76732, 76744, 76754, 76763, 76774, 76784,
    76794, 76808, 76819, 76836, 76852, 76861, 76872, 76882, 76896, 76906, 76919, 76931,
    76945, 76956, 76973, 76989, 77002, 77017, 77027, 77039, 77054, 77068, 77081, 77094,
    77108, 77124, 77135, 77149, 77165, 77176, 77189, 77202, 77215, 77226, 77237, 77249,
    77264, 77274, 77287, 77295, 77306, 77319, 77332, 77346, 77361, 77370, 77382, 77393,
    77403, 77416, 77427, 77440, 77453, 77466, 77479, 77494, 77504, 77517, 77529, 77542,
    77557, 77574, 77594, 77616, 77626, 77637, 77650, 77662, 77672, 77685, 77695, 77708,
    77723, 77737, 77753, 77765, 77779, 77791, 77807, 77819, 77829, 77845, 77862, 77876,
    77890, 77904, 77914, 77931, 77948, 77965, 77981, 77994, 78009, 78025, 78038, 78053,
    78066, 78079, 78092, 78108, 78122, 78139, 78152, 78169, 78184, 78197, 78212, 78226,
    78240, 78253, 78266, 78281, 78296, 78316, 78326, 78334, 78349, 78362, 78373, 78389,
    78402, 78413, 78429, 78440, 78454, 78467, 78480, 78499, 78520, 78532, 78545, 78557,
    78564, 78574, 78586, 78601, 78613, 78625, 78638, 78650, 78664, 78677, 78693, 78707,
    78721, 78735, 78747, 78761, 78773, 78787, 78798, 78813, 78826, 78844, 78857, 78869,
    78883, 78897, 78908, 78924, 78935, 78948, 78959, 78970, 78982, 78997, 79015, 79028,
    79039, 79049, 79062, 79074, 79087, 79100, 79113, 79125, 79136, 79146, 79156, 79168,
    79179, 79192, 79208, 79223, 79234, 79246, 79259, 79274, 79286, 79297, 79311, 79324,
    79338, 79348, 79359, 79372, 79386, 79397, 79408, 79422, 79438, 79455, 79472, 79483,
    79495, 79508, 79521, 79528, 79542, 79555, 79571, 79584, 79595, 79606, 79617, 79631,
    79647, 79660, 79675, 79687, 79701, 79715, 79726, 79747, 79762, 79778, 79798, 79814,
    79828, 79845, 79860, 79876, 79892, 79916, 79929, 79943, 79957, 79971, 79985, 79998,
    80011, 80025, 80037, 80048, 80063, 80077, 80090, 80108, 80128, 80141, 80154, 80168,
    80180, 80193, 80202, 80216, 80232, 80245, 80260, 80272, 80286, 80301, 80315, 80329,
    80342, 80356, 80371, 80385, 80401, 80415, 80435, 80453, 80470, 80479, 80493, 80506,
    80520, 80533, 80545, 80563, 80576, 80590, 80605, 80619, 80633, 80647, 80658, 80675,
    80690, 80706, 80720, 80730, 80740, 80754, 80767, 80780, 80791, 80802, 80815, 80830,
    80847, 80861, 80872, 80883, 80897, 80910, 80923, 80934, 80946, 80959, 80981, 80992,
    81007, 81020, 81033, 81048, 81061, 81076, 81087, 81103, 81121, 81137, 81151, 81165,
    81177, 81189, 81204, 81219, 81229, 81244, 81263, 81278, 81292, 81308, 81318, 81331,
    81345, 81358, 81372, 81382, 81395, 81406, 81417, 81427, 81439, 81445, 81454, 81472,
    81487, 81498, 81510, 81520, 81532, 81543, 81557, 81570, 81579, 81590, 81607, 81623,
    81637, 81651, 81664, 81678, 81692, 81706, 81716, 81734, 81750, 81762, 81772, 81782,
    81795, 81805, 81819, 81831, 81844, 81859, 81873, 81888, 81902, 81916, 81932, 81950,
    81962, 81976, 81992, 82005, 82016, 82029, 82042, 82055, 82069, 82082, 82096, 82110,
    82129, 82141, 82157, 82170, 82182, 82197, 82213, 82230, 82244, 82259, 82273, 82286,
    82299, 82309, 82323, 82336, 82347, 82361, 82376, 82393, 82406, 82420, 82432, 82443,
    82464, 82479, 82494, 82509, 82525, 82539, 82551, 82569, 82584, 82595, 82610, 82622,
    82641, 82656, 82675, 82692, 82704, 82716, 82730, 82740, 82751, 82763, 82775, 82788,
    82806, 82815, 82827, 82840, 82850, 82860, 82874, 82888, 82899, 82914, 82926, 82936,
    82950, 82967, 82977, 82989, 83003, 83017, 83033, 83047, 83056, 83068, 83085, 83100,
    83110, 83123, 83140, 83159, 83176, 83190, 83208, 83225, 83241, 83255, 83278, 83290,
    83304, 83322, 83342, 83358, 83376, 83392, 83400, 83411, 83426, 83443, 83457, 83473,
    83487, 83504, 83520, 83530, 83546, 83563, 83582, 83599, 83613, 83629, 83644, 83658,
    83671, 83686, 83700, 83715, 83730, 83745, 83760, 83776, 83791, 83805, 83819, 83830,
    83844, 83859, 83873, 83893, 83912, 83927, 83943, 83957, 83974, 83995, 84012, 84028,
    84043, 84056, 84066, 84079, 84101, 84117, 84129, 84140, 84154, 84170, 84185, 84198,
    84213, 84228, 84247, 84258, 84271, 84283, 84297, 84308, 84321, 84336, 84352, 84372,
    84390, 84408, 84421, 84438, 84462, 84482, 84498, 84516, 84530, 84547, 84564, 84578,
    84595, 84613, 84629, 84647, 84656, 84668, 84679, 84687, 84696, 84708, 84716, 84727,
    84732, 84740, 84753, 84769, 84789, 84802, 84820, 84836, 84851, 84871, 84889, 84907,
    84920, 84940, 84958, 84978, 84993, 85010, 85028, 85042, 85059, 85077, 85093, 85106,
    85120, 85138, 85156, 85173, 85186, 85203, 85217, 85235, 85251, 85268, 85286, 85302,
    85315, 85327, 85341, 85353, 85366, 85377, 85388, 85397, 85408, 85422, 85430, 85439,
    85450, 85460, 85474, 85485, 85497, 85511, 85522, 85533, 85544, 85559, 85574, 85589,
    85597, 85609, 85616, 85626, 85640, 85655, 85665, 85679, 85690, 85703, 85713, 85725,
    85739, 85749, 85753, 85760, 85772, 85787, 85805, 85820, 85839, 85854, 85871, 85887,
    85903, 85920, 85934, 85953, 85974, 85994, 86008, 86020, 86035, 86052, 86073, 86088,
    86105, 86122, 86133, 86148, 86158, 86170, 86180, 86193, 86203, 86218, 86225, 86235,
    86249, 86260, 86273, 86285, 86293, 86304, 86316, 86326, 86337, 86348, 86361, 86372,
    86385, 86400, 86414, 86429, 86441, 86450, 86462, 86474, 86488, 86503, 86521, 86533,
    86546, 86554, 86567, 86578, 86594, 86609, 86626, 86641, 86656, 86675, 86692, 86715,
    86733, 86749, 86761, 86778, 86793, 86809, 86824, 86841, 86858, 86877, 86894, 86910,
    86930, 86947, 86957, 86968, 86991, 87016, 87030, 87042, 87053, 87065, 87077, 87086,
    87099, 87110, 87118, 87129, 87136, 87146, 87156, 87166, 87173, 87181, 87191, 87204,
    87217, 87228, 87237, 87248, 87259, 87270, 87280, 87295, 87304, 87314, 87324, 87334,
    87344, 87355, 87368, 87378, 87385, 87395, 87408, 87420, 87431, 87438, 87450, 87467,
    87481, 87495, 87510, 87521, 87534, 87549, 87560, 87574, 87583, 87597, 87613, 87626,
    87640, 87653, 87669, 87681, 87695, 87708, 87720, 87736, 87748, 87764, 87776, 87793,
    87807, 87822, 87836, 87847, 87860, 87875, 87887, 87902, 87916, 87930, 87942, 87955,
    87968, 87981, 87993, 88003, 88015, 88025, 88035, 88050, 88063, 88078, 88093, 88108,
    88119, 88135, 88144, 88154, 88169, 88177, 88188, 88199, 88211, 88223, 88236, 88246,
    88258, 88273, 88286, 88304, 88319, 88336, 88354, 88368, 88380, 88390, 88401, 88411,
    88425, 88439, 88452, 88466, 88482, 88495, 88507, 88521, 88532, 88544, 88556, 88568,
    88583, 88596, 88607, 88618, 88631, 88646, 88665, 88676, 88690, 88707, 88721, 88734,
    88746, 88759, 88772, 88793, 88809, 88824, 88836, 88847, 88860, 88876, 88890, 88903,
    88917, 88931, 88942, 88957, 88977, 88990, 89000, 89009, 89021, 89035, 89047, 89060,
    89074, 89087, 89099, 89111, 89127, 89142, 89153, 89170, 89185, 89197, 89204, 89217,
    89228, 89239, 89248, 89260, 89273, 89286, 89298, 89313, 89322, 89335, 89345, 89355,
    89367, 89378, 89391, 89403, 89414, 89432, 89449, 89460, 89470, 89481, 89492, 89503,
    89514, 89526, 89538, 89552, 89561, 89574, 89586, 89599, 89612, 89624, 89633, 89644,
    89655, 89665, 89675, 89687, 89699, 89714, 89731, 89743, 89752, 89765, 89776, 89789,
    89802, 89817, 89830, 89843, 89860, 89873, 89885, 89897, 89910, 89924, 89940, 89958,
    89975, 89986, 89997, 90012, 90027, 90038, 90055, 90067, 90082, 90096, 90109, 90123,
    90136, 90149, 90162, 90178, 90191, 90207, 90219, 90233, 90250, 90257, 90267, 90278,
    90288, 90300, 90311, 90322, 90333, 90345, 90359, 90371, 90379, 90389, 90402, 90413,
    90425, 90440, 90451, 90464, 90476, 90488, 90499, 90511, 90520, 90531, 90541, 90549,
    90559, 90574, 90586, 90596, 90604, 90614, 90626, 90637, 90651, 90662, 90672, 90684,
    90694, 90706, 90716, 90728, 90741, 90753, 90765, 90780, 90789, 90801, 90817, 90831,
    90845, 90855, 90867, 90879, 90891, 90903, 90913, 90924, 90937, 90946, 90958, 90973,
    90983, 90996, 91008, 91022, 91038, 91058, 91074, 91093, 91109, 91126, 91139, 91154,
    91166, 91175, 91186, 91199, 91214, 91219, 91227, 91237, 91254, 91266, 91277, 91290,
    91300, 91310, 91323, 91339, 91348, 91356, 91373, 91387, 91395, 91410, 91421, 91437,
    91451, 91466, 91479, 91490, 91501, 91513, 91529, 91544, 91557, 91565, 91578, 91593,
    91608, 91622, 91633, 91647, 91665, 91681, 91694, 91709, 91727, 91738, 91754, 91766,
    91776, 91790, 91804, 91815, 91826, 91840, 91853, 91866, 91881, 91896, 91908, 91922,
    91935, 91948, 91960, 91973, 91990, 92003, 92022, 92038, 92048, 92064, 92073, 92090,
    92100, 92111, 92121, 92133, 92144, 92154, 92167, 92179, 92190, 92199, 92209, 92225,
    92239, 92252, 92265, 92280, 92292, 92303, 92317, 92331, 92347, 92359, 92374, 92394,
    92407, 92418, 92432, 92445, 92461, 92475, 92486, 92500, 92513, 92527, 92539, 92554,
    92565, 92579, 92595, 92613, 92621, 92633, 92644, 92657, 92667, 92678, 92688, 92699,
    92713, 92725, 92739, 92752, 92765, 92779, 92795, 92807, 92823, 92838, 92854, 92865,
    92881, 92894, 92908, 92923, 92935, 92949, 92958, 92973, 92985, 92997, 93010, 93022,
    93033, 93043, 93053, 93063, 93077, 93092, 93110, 93127, 93141, 93152, 93165, 93176,
    93186, 93197, 93208, 93221, 93234, 93247, 93259, 93269, 93281, 93299, 93312, 93323,
    93335, 93347, 93360, 93370, 93384, 93395, 93408, 93423, 93433, 93445, 93454, 93465,
    93476, 93486, 93498, 93513, 93526, 93542, 93560, 93575, 93593, 93612, 93625, 93634,
    93644, 93652, 93664, 93676, 93689, 93705, 93717, 93728, 93740, 93750, 93762, 93772,
    93785, 93800, 93812, 93820, 93830, 93840, 93849, 93867, 93879, 93893, 93904, 93913,
    93924, 93938, 93952, 93968, 93985, 93997, 94009, 94023, 94034, 94048, 94066, 94078,
    94088, 94100, 94109, 94121, 94130, 94145, 94157, 94168, 94180, 94192, 94200, 94211,
    94225, 94240, 94251, 94264, 94279, 94291, 94305, 94318, 94324, 94333, 94345, 94359,
    94372, 94381, 94395, 94404, 94415, 94426, 94439, 94452, 94462, 94474, 94488, 94501,
    94514, 94523, 94535, 94546, 94561, 94575, 94591, 94603, 94617, 94632, 94645, 94659,
    94672, 94683, 94695, 94705, 94716, 94731, 94744, 94757, 94767, 94777, 94788, 94800,
    94814, 94827, 94838, 94847, 94860, 94866, 94875, 94884, 94895, 94904, 94917, 94928,
    94936, 94951, 94966, 94983, 94992, 95004, 95023, 95041, 95054, 95072, 95090, 95109,
    95128, 95139, 95154, 95173, 95186, 95203, 95215, 95230, 95242, 95258, 95275, 95289,
    95300, 95311, 95322, 95335, 95346, 95359, 95369, 95381, 95396, 95409, 95419, 95431,
    95445, 95461, 95469, 95479, 95493, 95502, 95514, 95529, 95549, 95563, 95576, 95586,
    95596, 95607, 95620, 95635, 95648, 95663, 95679, 95693, 95706, 95716, 95728, 95740,
    95754, 95770, 95784, 95793, 95808, 95820, 95834, 95850, 95860, 95875, 95886, 95897,
    95908, 95923, 95938, 95952, 95965, 95980, 95996, 96008, 96022, 96032, 96040, 96050,
    96061, 96079, 96098, 96112, 96128, 96140, 96153, 96166, 96177, 96191, 96203, 96216,
    96229, 96242, 96256, 96267, 96280, 96289, 96300, 96314, 96324, 96339, 96354, 96368,
    96384, 96398, 96412, 96425, 96437, 96448, 96461, 96474, 96489, 96502, 96511, 96526,
    96537, 96548, 96560, 96573, 96585, 96599, 96614, 96628, 96640, 96650, 96665, 96677,
    96689, 96701, 96714, 96725, 96738, 96754, 96767, 96785, 96803, 96820, 96835, 96852,
    96868, 96881, 96893, 96907, 96925, 96938, 96951, 96962, 96977, 96990, 97005, 97021,
    97033, 97048, 97062, 97081, 97097, 97116, 97135, 97146, 97160, 97173, 97182, 97195,
    97207, 97221, 97237, 97249, 97260, 97271, 97281, 97294, 97305, 97315, 97327, 97340,
    97352, 97364, 97375, 97390, 97403, 97418, 97432, 97447, 97458, 97472, 97483, 97494,
    97504, 97516, 97530, 97539, 97548, 97559, 97572, 97583, 97597, 97607, 97621, 97634,
    97647, 97663, 97676, 97687, 97701, 97713, 97726, 97737, 97753, 97766, 97778, 97792,
    97805, 97814, 97827, 97840, 97852, 97869, 97886, 97897, 97906, 97915, 97936, 97947,
    97963, 97974, 97984, 97997, 98008, 98017, 98028, 98041, 98051, 98065, 98076, 98086,
    98103, 98114, 98127, 98140, 98151, 98161, 98175, 98189, 98205, 98222, 98235, 98249,
    98262, 98278, 98289, 98304, 98318, 98333, 98346, 98359, 98373, 98382, 98392, 98404,
    98416, 98429, 98441, 98455, 98468, 98477, 98487, 98501, 98515, 98531, 98548, 98566,
    98578, 98598, 98612, 98624, 98645, 98657, 98672, 98689, 98705, 98723, 98743, 98756,
    98773, 98792, 98807, 98825, 98839, 98853, 98869, 98888, 98907, 98918, 98931, 98946,
    98962, 98972, 98983, 98996, 99010, 99025, 99040, 99054, 99067, 99076, 99087, 99098,
    99112, 99123, 99136, 99147, 99158, 99166, 99174, 99187, 99199, 99209, 99220, 99231,
    99245, 99258, 99271, 99287, 99299, 99311, 99323, 99339, 99348, 99361, 99379, 99391,
    99404, 99416, 99428, 99443, 99458, 99473, 99483, 99496, 99508, 99521, 99534, 99546,
    99558, 99568, 99581, 99593, 99605, 99612, 99623, 99637, 99655, 99671, 99683, 99697,
    99713, 99725, 99734, 99743, 99754, 99764, 99774, 99785, 99797, 99809, 99822, 99832,
    99845, 99856, 99869, 99879, 99891, 99907, 99921, 99936, 99948, 99961, 99975, 99985,
    99998, 100008, 100022, 100032, 100043, 100053, 100064, 100074, 100087, 100098, 100112, 100127,
    100143, 100161, 100174, 100186, 100200, 100212, 100229, 100241, 100255, 100270, 100286, 100294,
    100303, 100313, 100322, 100338, 100344, 100353, 100366, 100377, 100386, 100396, 100406, 100419,
    100431, 100443, 100456, 100467, 100480, 100493, 100508, 100517, 100528, 100540, 100551, 100566,
    100575, 100587, 100600, 100615, 100629, 100642, 100653, 100664, 100677, 100688, 100701, 100707,
    100716, 100731, 100742, 100753, 100766, 100778, 100789, 100802, 100815, 100825, 100835, 100848,
    100861, 100876, 100890, 100900, 100912, 100926, 100937, 100950, 100961, 100973, 100987, 101000,
    101014, 101025, 101039, 101049, 101061, 101075, 101087, 101098, 101110, 101127, 101143, 101156,
    101168, 101179, 101196, 101208, 101225, 101236, 101242, 101251, 101264, 101279, 101292, 101302,
    101314, 101326, 101339, 101350, 101363, 101374, 101387, 101396, 101413, 101425, 101430, 101438,
    101448, 101459, 101471, 101487, 101500, 101514, 101532, 101552, 101569, 101582, 101593, 101603,
    101615, 101627, 101636, 101649, 101661, 101675, 101685, 101697, 101715, 101728, 101735, 101745,
    101759, 101773, 101787, 101805, 101816, 101829, 101842, 101855, 101861, 101872, 101881, 101893,
    101906, 101920, 101935, 101946, 101957, 101968, 101981, 101991, 102002, 102015, 102025, 102035,
    102046, 102060, 102071, 102083, 102093, 102105, 102117, 102131, 102146, 102158, 102173, 102186,
    102201, 102213, 102227, 102237, 102245, 102254, 102269, 102282, 102291, 102306, 102316, 102331,
    102341, 102350, 102360, 102373, 102386, 102403, 102412, 102423, 102437, 102449, 102462, 102475,
    102489, 102503, 102514, 102521, 102534, 102544, 102555, 102564, 102575, 102587, 102601, 102615,
    102624, 102636, 102648, 102658, 102669, 102681, 102692, 102708, 102725, 102736, 102748, 102756,
    102768, 102782, 102791, 102798, 102811, 102822, 102835, 102844, 102855, 102867, 102880, 102893,
    102908, 102918, 102932, 102943, 102963, 102977, 102990, 103006, 103019, 103031, 103043, 103059,
    103068, 103079, 103092, 103104, 103116, 103128, 103143, 103158, 103172, 103189, 103205, 103223,
    103234, 103248, 103263, 103276, 103294, 103309, 103324, 103343, 103357, 103368, 103384, 103400,
    103414, 103426, 103442, 103460, 103471, 103488, 103509, 103525, 103545, 103560, 103577, 103592,
    103606, 103618, 103634, 103651, 103664, 103676, 103689, 103698, 103709, 103723, 103733, 103747,
    103759, 103769, 103781, 103794, 103809, 103821, 103834, 103846, 103857, 103867, 103879, 103894,
    103906, 103916, 103927, 103941, 103954, 103968, 103984, 104010, 104023, 104036, 104048, 104060,
    104072, 104082, 104097, 104109, 104119, 104128, 104143, 104157, 104175, 104189, 104199, 104215,
    104226, 104236, 104248, 104261, 104269, 104279, 104292, 104303, 104317, 104331, 104347, 104357,
    104366, 104377, 104388, 104400, 104411, 104425, 104436, 104453, 104461, 104471, 104483, 104493,
    104503, 104517, 104528, 104542, 104558, 104568, 104582, 104595, 104609, 104618, 104630, 104646,
    104658, 104674, 104689, 104704, 104715, 104728, 104746, 104759, 104768, 104784, 104794, 104809,
    104824, 104835, 104844, 104856, 104870, 104891, 104910, 104926, 104943, 104961, 104975, 104995,
    105013, 105029, 105048, 105063, 105077, 105087, 105100, 105112, 105123, 105134, 105144, 105157,
    105167, 105178, 105191, 105206, 105219, 105233, 105246, 105260, 105275, 105285, 105299, 105309,
    105321, 105335, 105349, 105365, 105380, 105397, 105411, 105421, 105435, 105447, 105459, 105472,
    105486, 105497, 105511, 105523, 105534, 105546, 105557, 105571, 105577, 105586, 105596, 105609,
    105620, 105630, 105642, 105652, 105664, 105675, 105688, 105707, 105721, 105733, 105747, 105765,
    105782, 105798, 105812, 105826, 105837, 105850, 105862, 105873, 105883, 105891, 105901, 105915,
    105929, 105945, 105958, 105973, 105984, 105995, 106007, 106017, 106032, 106042, 106053, 106063,
    106077, 106086, 106097, 106107, 106116, 106127, 106143, 106161, 106173, 106187, 106197, 106210,
    106219, 106229, 106241, 106250, 106261, 106270, 106282, 106293, 106305, 106314, 106324, 106336,
    106346, 106355, 106366, 106376, 106386, 106397, 106411, 106421, 106437, 106445, 106464, 106475,
    106484, 106496, 106510, 106523, 106534, 106547, 106562, 106570, 106584, 106596, 106604, 106614,
    106627, 106638, 106649, 106654, 106662, 106674, 106685, 106697, 106707, 106724, 106736, 106754,
    106775, 106792, 106813, 106830, 106847, 106857, 106870, 106881, 106894, 106908, 106922, 106936,
    106947, 106959, 106968, 106976, 106992, 107006, 107018, 107026, 107040, 107049, 107063, 107075,
    107087, 107097, 107113, 107126, 107140, 107150, 107164, 107180, 107196, 107211, 107224, 107236,
    107247, 107260, 107274, 107289, 107304, 107323, 107335, 107348, 107366, 107375, 107388, 107403,
    107413, 107421, 107437, 107450, 107466, 107479, 107489, 107499, 107509, 107519, 107529, 107539,
    107549, 107565, 107575, 107587, 107598, 107612, 107622, 107634, 107653, 107663, 107671, 107684,
    107695, 107707, 107719, 107729, 107738, 107751, 107762, 107771, 107783, 107796, 107809, 107823,
    107834, 107839, 107847, 107860, 107871, 107884, 107896, 107906, 107921, 107932, 107946, 107960,
    107974, 107989, 108002, 108015, 108028, 108038, 108057, 108068, 108083, 108094, 108108, 108123,
    108139, 108152, 108167, 108178, 108188, 108202, 108211, 108224, 108236, 108242, 108251, 108267,
    108282, 108295, 108308, 108320, 108334, 108350, 108364, 108379, 108393, 108412, 108432, 108445,
    108456, 108469, 108480, 108492, 108505, 108516, 108531, 108545, 108559, 108571, 108587, 108602,
    108612, 108624, 108642, 108661, 108672, 108684, 108693, 108704, 108717, 108731, 108741, 108754,
    108769, 108784, 108800, 108817, 108833, 108847, 108865, 108875, 108888, 108902, 108918, 108937,
    108951, 108964, 108979, 108992, 109006, 109020, 109037, 109055, 109070, 109085, 109099, 109116,
    109134, 109148, 109163, 109175, 109190, 109203, 109214, 109226, 109244, 109256, 109270, 109283,
    109291, 109299, 109314, 109327, 109344, 109363, 109376, 109392, 109411, 109423, 109437, 109452,
    109467, 109487, 109504, 109521, 109529, 109539, 109554, 109566, 109581, 109596, 109610, 109622,
    109636, 109647, 109659, 109673, 109686, 109699, 109706, 109716, 109730, 109742, 109756, 109766,
    109780, 109795, 109812, 109832, 109854, 109864, 109872, 109890, 109902, 109916, 109930, 109948,
    109962, 109973, 109982, 109997, 110009, 110019, 110032, 110044, 110057, 110068, 110085, 110096,
    110107, 110122, 110133, 110146, 110156, 110168, 110180, 110192, 110206, 110222, 110233, 110246,
    110258, 110271, 110285, 110301, 110315, 110328, 110345, 110358, 110370, 110383, 110396, 110407,
    110422, 110433, 110444, 110454, 110466, 110481, 110489, 110498, 110510, 110524, 110535, 110549,
    110565, 110577, 110588, 110597, 110609, 110621, 110632, 110644, 110651, 110663, 110677, 110691,
    110703, 110711, 110721, 110738, 110749, 110762, 110778, 110794, 110810, 110828, 110840, 110854,
    110867, 110882, 110892, 110903, 110917, 110931, 110940, 110951, 110969, 110980, 110994, 111009,
    111022, 111032, 111047, 111057, 111069, 111082, 111095, 111106, 111120, 111133, 111146, 111162,
    111178, 111194, 111215, 111234, 111252, 111272, 111291, 111309, 111329, 111347, 111364, 111383,
    111403, 111422, 111442, 111464, 111482, 111500, 111518, 111539, 111557, 111579, 111597, 111616,
    111633, 111654, 111674, 111694, 111715, 111735, 111756, 111777, 111796, 111813, 111829, 111848,
    111865, 111886, 111908, 111927, 111944, 111963, 111977, 111994, 112011, 112031, 112052, 112074,
    112093, 112110, 112130, 112147, 112166, 112184, 112203, 112220, 112239, 112258, 112272, 112285,
    112299, 112307, 112317, 112332, 112348, 112365, 112381, 112396, 112411, 112428, 112439, 112450,
    112463, 112470, 112486, 112502, 112516, 112528, 112535, 112545, 112558, 112568, 112580, 112593,
    112606, 112619, 112633, 112641, 112652, 112665, 112680, 112693, 112703, 112715, 112728, 112743,
    112747, 112759, 112766, 112781, 112793, 112811, 112825, 112837, 112849, 112859, 112877, 112893,
    112905, 112917, 112932, 112950, 112970, 112980, 112991, 113007, 113021, 113034, 113045, 113058,
    113081, 113106, 113120, 113132, 113145, 113159, 113172, 113180, 113191, 113202, 113216, 113230,
    113240, 113250, 113262, 113274, 113288, 113304, 113313, 113323, 113333, 113346, 113361, 113375,
    113385, 113397, 113410, 113425, 113437, 113451, 113461, 113473, 113482, 113493, 113503, 113514,
    113526, 113536, 113548, 113559, 113573, 113584, 113598, 113614, 113627, 113633, 113642, 113652,
    113664, 113675, 113688, 113699, 113712, 113725, 113739, 113749, 113765, 113776, 113790, 113803,
    113817, 113836, 113849, 113860, 113868, 113879, 113893, 113906, 113920, 113937, 113953, 113966,
    113976, 113989, 113996, 114006, 114019, 114031, 114048, 114062, 114077, 114094, 114109, 114123,
    114135, 114148, 114161, 114173, 114186, 114204, 114217, 114229, 114243, 114256, 114268, 114281,
    114294, 114304, 114316, 114331, 114346, 114360, 114378, 114388, 114401, 114416, 114431, 114443,
    114455, 114470, 114485, 114497, 114508, 114521, 114533, 114544, 114557, 114569, 114584, 114598,
    114614, 114627, 114639, 114648, 114660, 114674, 114687, 114700, 114713, 114725, 114737, 114752,
    114765, 114778, 114794, 114809, 114818, 114832, 114841, 114854, 114867, 114879, 114889, 114904,
    114915, 114924, 114934, 114946, 114958, 114969, 114980, 114990, 115003, 115013, 115027, 115035,
    115046, 115055, 115068, 115084, 115099, 115109, 115116, 115126, 115137, 115146, 115158, 115171,
    115186, 115200, 115213, 115227, 115241, 115256, 115272, 115286, 115301, 115310, 115324, 115336,
    115345, 115357, 115379, 115387, 115399, 115411, 115428, 115444, 115455, 115468, 115479, 115499,
    115511, 115524, 115536, 115547, 115558, 115571, 115577, 115586, 115595, 115606, 115617, 115626,
    115642, 115648, 115656, 115666, 115680, 115696, 115706, 115718, 115734, 115749, 115763, 115776,
    115783, 115793, 115807, 115819, 115828, 115840, 115852, 115867, 115877, 115891, 115912, 115925,
    115938, 115953, 115967, 115978, 115990, 116004, 116017, 116027, 116043, 116051, 116060, 116080,
    116102, 116116, 116132, 116141, 116153, 116165, 116175, 116187, 116200, 116213, 116227, 116238,
    116252, 116263, 116269, 116278, 116289, 116296, 116306, 116317, 116330, 116343, 116358, 116375,
    116387, 116397, 116408, 116417, 116428, 116436, 116447, 116457, 116467, 116475, 116485, 116494,
    116506, 116516, 116531, 116543, 116555, 116564, 116573, 116586, 116598, 116610, 116623, 116635,
    116649, 116661, 116673, 116689, 116707, 116725, 116736, 116750, 116766, 116779, 116798, 116808,
    116820, 116835, 116848, 116870, 116886, 116900, 116910, 116923, 116939, 116949, 116960, 116970,
    116982, 116994, 117008, 117024, 117038, 117050, 117063, 117079, 117101, 117121, 117132, 117142,
    117154, 117163, 117184, 117204, 117219, 117232, 117249, 117265, 117283, 117294, 117307, 117318,
    117334, 117345, 117358, 117369, 117383, 117400, 117413, 117428, 117442, 117459, 117475, 117488,
    117500, 117510, 117523, 117533, 117549, 117563, 117571, 117583, 117595, 117608, 117623, 117635,
    117649, 117660, 117674, 117685, 117695, 117707, 117721, 117738, 117752, 117766, 117776, 117788,
    117799, 117811, 117825, 117837, 117849, 117865, 117881, 117892, 117908, 117917, 117927, 117938,
    117952, 117966, 117979, 117993, 118006, 118020, 118028, 118040, 118054, 118065, 118075, 118089,
    118101, 118116, 118131, 118143,
};

const char feminine_text[] =
    "abatys\0abbreviatur\0abietyn\0abiogenez\0abioz\0abitell\0abituryn\0abobr\0"
    "abrakadabr\0abrewiatur\0abscysyn\0abst\0absyd\0abwehr\0abwer\0acciaccatur\0"
    "acerol\0acetyloceluloz\0acetylocholin\0acetylocholinoesteraz\0achatin\0achille\0achir\0achrodekstryn\0"
    "achromatyn\0achromycyn\0acmiol\0acydoliz\0acydoz\0adalin\0adenin\0adenomyom\0"
    "adenozyn\0adermin\0adiabat\0adiaterm\0adiunktur\0adiuretyn\0adiutantur\0administratur\0"
    "adonidyn\0adrenalin\0adrenokortykotropin\0adrymin\0adwait\0adwajt\0adwokatur\0adyfenin\0"
    "aedicul\0aeolipil\0aerenchym\0aerobioz\0aerodyn\0aeropiktur\0aerowind\0afer\0"
    "aferez\0afirmatyw\0aflatoksyn\0afrodyt\0afrykat\0aft\0agad\0agam\0"
    "agamet\0agap\0agarycyn\0agaw\0agem\0agend\0agentur\0agf\0"
    "agil\0aglutynin\0agnihotr\0agor\0agranulocytoz\0agrobiocenoz\0agrocenoz\0agrokultur\0"
    "agrow\305\202\303\263knin\0agrykultur\0ahims\0ahins\0ahmadij\0ahmadijj\0ajentur\0ajurwed\0"
    "akantell\0akantocefaloz\0akantoliz\0akar\0akataleks\0akcyz\0akinez\0akit\0"
    "aklin\0akolad\0akonityn\0akredytyw\0akrocyjanoz\0akrolein\0akrychin\0akrydyn\0"
    "aksoid\0aksolem\0aktinotroch\0aktinul\0aktomiozyn\0aktorzyc\0aktynomikoz\0aktynomiozyn\0"
    "aktynomycyn\0aktynostel\0aktynul\0akupresur\0akupunktur\0akwafort\0akwakultur\0akwamanil\0"
    "akwarel\0akwatint\0akwatynt\0akwawit\0alanin\0alankar\0alantoin\0albe\0"
    "alborad\0alcantar\0alcyon\0alczering\0alczirang\0aldoheksoz\0aldolaz\0aldopentoz\0"
    "aldrowand\0aldyn\0alegorez\0alej\0aleksandreid\0aleksjad\0aleksyn\0alergoz\0"
    "alg\0algebr\0algin\0alidad\0alij\0alizaryn\0alkaliceluloz\0alkaloz\0"
    "alkanin\0alkann\0alkazab\0alkoholiz\0alkow\0allantoin\0allicyn\0almawiw\0"
    "almej\0aloesn\0alogenez\0aloh\0alon\0aloz\0alpag\0alpiniad\0"
    "alraun\0altan\0alte\0alternatyw\0altim\0altjering\0alufelg\0amadyn\0"
    "amanityn\0amatoksyn\0amatorszczyzn\0ambasad\0ambiplazm\0amblistom\0ambon\0ambr\0"
    "ambrazur\0ambystom\0ameb\0amebiaz\0ameboz\0amebul\0amejoz\0amenorrhe\0"
    "ameryka\305\204szczyzn\0ametamorfoz\0amf\0amfetamin\0amfiblastul\0amfilad\0amfilin\0amfium\0"
    "amfor\0amic\0amicyj\0amig\0amigdalin\0aminaz\0aminofilin\0aminopeptydaz\0"
    "aminopuryn\0aminotransferaz\0amitoz\0amniocentez\0amorf\0amperogodzin\0amperosekund\0ampicylin\0"
    "ampl\0amplidyn\0amplitud\0ampul\0ampull\0ampu\305\202\0amrit\0amryt\0"
    "amygdalin\0amylaz\0amylodekstryn\0amyloidoz\0amylopektyn\0amyloz\0anabazyn\0anaben\0"
    "anabioz\0anadem\0anadiploz\0anaerobioz\0anafaz\0anafor\0anaforez\0anagenez\0"
    "anakaloz\0anakond\0anakruz\0analiz\0anamnez\0anamorfoz\0anand\0anastomoz\0"
    "anastrof\0anastyloz\0anatem\0anatoksyn\0anatonoz\0anatt\0ancestrul\0anchusin\0"
    "ancylostomatoz\0ancylostomiaz\0androgenez\0andromed\0andromimez\0andropauz\0androspor\0anekumen\0"
    "anemonin\0anestezyn\0aneuryn\0aneuryzm\0angielszczyzn\0angin\0angiogenez\0angioneuroz\0"
    "angiostenoz\0angiotensyn\0angiotonin\0angob\0angostur\0anhydraz\0anhydrobioz\0anhydroz\0"
    "anielic\0anilan\0anilin\0anim\0anizocytoz\0anizogamet\0ankiet\0ankiloz\0"
    "ankylostomiaz\0ankylostomoz\0anod\0anodyn\0anoksybioz\0ans\0ant\0antab\0"
    "antazolin\0antekliz\0antistin\0antonowszczyzn\0antraknoz\0antrepryz\0antresol\0antropocenoz\0"
    "antropogenez\0antroposfer\0antropozoonoz\0antybaz\0antybioz\0antybohaterszczyzn\0antydesm\0antydiuretyn\0"
    "antyfaz\0antyfertylizyn\0antyfraz\0antygazet\0antygrypin\0antykamer\0antykatod\0antyklin\0"
    "antykultur\0antykw\0antylab\0antyliteratur\0antymetabol\0antymetatez\0antyneuralgin\0antyofert\0"
    "antypiryn\0antyplazmin\0antypropagand\0antyprotrombin\0antyproz\0antyrakiet\0antyram\0antyreklam\0"
    "antystreptolizyn\0antystrof\0antyszko\305\202\0antytez\0antytoksyn\0antytrombin\0antytrypsyn\0antywermin\0"
    "antywitamin\0aort\0apadan\0aparatur\0apell\0apertur\0apigenidyn\0apigenin\0"
    "apl\0aplanospor\0aplikantur\0aplikatur\0apodem\0apoferrytyn\0apofiz\0apokalips\0"
    "apokatastaz\0apokop\0apomejoz\0aponeuroz\0apoptoz\0aporem\0aposiopez\0aposjopez\0"
    "apotem\0apoteoz\0apozjopez\0appoggiatur\0appogiatur\0apretur\0aprobat\0aprosz\0"
    "apsar\0apsyd\0apsydiol\0aptekarz\303\263wn\0arabic\0arabinoz\0arabszczyzn\0arachin\0"
    "arapaim\0arar\0araraun\0arb\0arbutyn\0archalaks\0archangelic\0archikatedr\0"
    "archikolegiat\0architektur\0archiwolt\0arcykatedr\0arcypotrzeb\0arekolin\0arend\0areng\0"
    "aretuz\0arf\0arginin\0ariad\0ariergard\0arierscen\0ariet\0ariett\0"
    "arizon\0arkabalist\0arkad\0arkatur\0arkbalist\0arkcjopikryn\0arkoz\0arktigenin\0"
    "arkubalist\0arlekinad\0armad\0armat\0armatohaubic\0armatur\0armil\0arnot\0"
    "aromorfoz\0aros\0ars\0arterioskleroz\0arteroskleroz\0arthasiastr\0artrogrypoz\0artroz\0"
    "aryste\0asafetyd\0ascez\0asesur\0asfaltogum\0askarioz\0askaryd\0askarydoz\0"
    "askochytoz\0askospor\0asocjat\0asparagin\0asparaginaz\0aspektyw\0aspergiloz\0asperul\0"
    "aspidistr\0aspirantur\0aspirat\0aspiryn\0assunt\0astenosfer\0asteroid\0astm\0"
    "astrokopu\305\202\0astrosfer\0asygnat\0asymin\0asymptot\0asyst\0asystentur\0ataktostel\0"
    "ateroskleroz\0atetoz\0atmoliz\0atmosfer\0atramentnic\0atrap\0atropin\0attosekund\0"
    "attyd\0auksospor\0auksyn\0aukub\0auramin\0aureol\0aureomycyn\0aurikulopunktur\0"
    "auror\0autoanaliz\0autocenzur\0autocystern\0autodiagnoz\0autodrabin\0autodrezyn\0autodyscyplin\0"
    "autoelektronapraw\0autofagocytoz\0autogenez\0autogie\305\202d\0autohipnoz\0autokarykatur\0autokataliz\0autokontrol\0"
    "autokorekt\0autoliz\0automimikr\0autonapraw\0autoocen\0autopast\0autopomp\0autopropagand\0"
    "autoproteoliz\0autoprotoliz\0autoreklam\0autostrad\0autoszko\305\202\0autoszyb\0autowakcyn\0aven\0"
    "awangard\0awanscen\0awantur\0awenin\0awifaun\0awiomarin\0awitaminoz\0awzelin\0"
    "ayahuasc\0azadiracht\0azalein\0azbestoz\0azbestyn\0azoll\0azotobakteryn\0azym\0"
    "azyn\0a\305\202ycz\0babesioz\0babeszjoz\0babin\0babirus\0babiruss\0babranin\0"
    "babul\0babulin\0bachat\0bacytracyn\0badylar\0bagatel\0baggal\0baghal\0"
    "bagiet\0bagnic\0bagrownic\0bajader\0bajc\0bajd\0bajur\0bajzelmam\0"
    "baj\304\231d\0bakburt\0bakist\0baklav\0baklaw\0bakteriocydyn\0bakteriocyn\0bakterioliz\0"
    "bakteriolizyn\0bakterioryz\0bakterioz\0balang\0balantydiaz\0balat\0baleryn\0balist\0"
    "ballad\0ballat\0balotad\0balownic\0bals\0balsamin\0balustrad\0bam\0"
    "bambary\305\202\0bambocjad\0bamboszad\0bandan\0bandann\0banda\305\274ownic\0bander\0banderill\0"
    "banderol\0bandor\0bandur\0band\305\274ol\0banjol\0banowin\0barakud\0baranic\0"
    "baranin\0barchett\0barcin\0barier\0barkarol\0barkentyn\0baroness\0baron\303\263wn\0"
    "barrakud\0barramund\0bart\0bartoneloz\0barwen\0barwic\0barwo\305\233lepot\0barykad\0"
    "barysfer\0bary\305\202\0barzellett\0basetl\0basiliss\0baskin\0basm\0bastej\0"
    "bastonad\0bastyd\0baszt\0bato\305\274yc\0batysfer\0bawe\305\202n\0bawe\305\202nic\0bawolic\0"
    "baz\0bazariad\0bazgranin\0bazun\0bazyliss\0ba\305\202aganiar\0ba\305\202wanic\0ba\305\274ancin\0"
    "ba\305\274yn\0beemwic\0begin\0bekard\0bekiesz\0belfrzyc\0belladon\0belladonn\0"
    "belon\0beluard\0bengalin\0benzedryn\0benzoin\0benzokain\0benzydyn\0benzyn\0"
    "berbeluch\0berberyn\0berd\0berett\0bergam\0bergamasc\0bergamot\0beriowszczyzn\0"
    "berlin\0bermyc\0bernikl\0bert\0ber\305\274er\0bess\0betain\0betoniar\0"
    "betul\0betulin\0beznadziej\0bezsi\305\202\0bia\305\202og\305\202ow\0bia\305\202oruszczyzn\0bia\305\202orybic\0bia\305\202uch\0"
    "bibliopojej\0bibu\305\202\0biczyc\0bied\0biedaemerytur\0biedrzyg\0bieganin\0bielaw\0"
    "bielic\0bielikras\0bielizn\0bielnic\0biesiad\0bie\305\202uch\0bie\305\202ug\0biff\0"
    "big\0bikiniar\0bilardier\0bilharcjoz\0bilirubin\0biliwerdyn\0bim\0bind\0"
    "bindownic\0bindr\0bindug\0bioaur\0biocenoz\0biochor\0bioformu\305\202\0biogenez\0"
    "biogeocenoz\0biogrup\0biokataliz\0biologic\0biomas\0biomedycyn\0biomembran\0biometborelioz\0"
    "bioplazm\0biopoez\0bioprognoz\0bioprotez\0biosaun\0biosfer\0biostruktur\0biostymin\0"
    "biosyntez\0biotechnocenoz\0biotyn\0bioz\0birem\0bismal\0bismill\0bistroph\0"
    "bitmap\0bitw\0biurw\0biz\0bizmutoz\0blach\0blachar\0blachownic\0"
    "blach\303\263w\0blag\0blastem\0blastez\0blastocyst\0blastoderm\0blastogenez\0blastomykoz\0"
    "blastospor\0blastul\0blaz\0blednic\0blizn\0bli\305\274\0blogosfer\0blokad\0"
    "bluz\0bluzin\0bobczyc\0bobin\0bocianic\0bocznic\0boguwol\0bohaterszczyzn\0"
    "bohem\0bojarszczyzn\0bojar\303\263wn\0bojowic\0boldyn\0bomb\0bombard\0bombazyn\0"
    "bombonier\0bombramrej\0bombramsteng\0bomsteng\0bonanz\0bonifikat\0bonkret\0borazyn\0"
    "bordiur\0borecznic\0borelioz\0bormaszyn\0bornic\0borol\0borowin\0borsuczyc\0"
    "botriomykoz\0botulin\0botwin\0bo\304\207win\0bo\305\274nic\0brachistochron\0brachyantyklin\0brachysynklin\0"
    "bradiag\0bradykinin\0bradziag\0brah\0bramownic\0bramrej\0bramsteng\0bransolet\0"
    "bran\305\274\0bratanic\0bratrur\0bratw\0brav\0brawad\0brawur\0brazylein\0"
    "brazylin\0brech\0brej\0bremz\0bresz\0brid\305\274oram\0brod\0brodiag\0"
    "brokatel\0bromo\305\274elatyn\0bron\0bronic\0brosm\0brosz\0broszur\0bro\305\274yn\0"
    "brucel\0bruceloz\0brucyn\0brudnot\0bruschett\0brustasz\0brusznic\0bruzd\0"
    "bruzdownic\0bryd\305\274oram\0brygad\0brygantyn\0bryj\0brylantyn\0brymuch\0bryndz\0"
    "brytfann\0bryz\0bryzeid\0bry\305\202\0brzan\0brzechw\0brzegownic\0brzezin\0"
    "brze\305\274yc\0brzoz\0brzuszyn\0brzydot\0brzydulich\0brzytw\0buccin\0buchar\0"
    "bucht\0bucin\0buczyn\0bud\0budlej\0budow\0budowl\0buf\0"
    "bufonad\0bugenwill\0bujanin\0bujd\0bukietnic\0bukowin\0bukw\0bukwic\0"
    "bulb\0bulin\0bull\0bulw\0bulwocebul\0bumag\0bun\0bund\0"
    "bundeswehr\0bundeswer\0bupiwakain\0bur\0burdelchat\0burdelmam\0buret\0burl\0"
    "burmistrz\303\263wn\0burs\0burtnic\0burz\0butad\0butelczyn\0butl\0butonier\0"
    "butwin\0buz\0buziuchn\0bu\305\202\0bu\305\202aw\0bu\305\202garszczyzn\0bylic\0bylin\0"
    "bystrzyc\0bystrzyn\0bzdur\0b\303\263\305\274nic\0b\304\205belnic\0b\304\205blowic\0b\304\205bolad\0b\304\231bnic\0"
    "b\305\202azenad\0b\305\202ogos\305\202aw\0b\305\202on\0b\305\202onic\0b\305\202yskawic\0b\305\202\304\205kanin\0b\305\202\304\231dnic\0b\305\272dzin\0"
    "b\305\272dzi\304\205gw\0caating\0cabalett\0cabiun\0cadenz\0calat\0calcipiryn\0calendul\0"
    "calizn\0cambiat\0camorr\0campan\0campanell\0campanil\0campanill\0canast\0"
    "candid\0cantig\0cantilen\0canzon\0canzonett\0capin\0capoeir\0capsell\0"
    "captiv\0carbonad\0carcinom\0carin\0carioc\0carism\0carmagnol\0caryc\0"
    "cas\0cassapanc\0cating\0caud\0caus\0cavat\0cavatin\0ca\305\202u\305\233nic\0"
    "cebul\0cebulic\0cedrowin\0cedu\305\202\0cefeid\0ceg\305\202\0celebr\0celest\0"
    "celic\0celobioz\0celownic\0celt\0celulaz\0celuloz\0cembrowin\0cembrzyn\0"
    "cementonaczep\0cen\0cenogenez\0cenoz\0centell\0central\0centriol\0centroid\0"
    "centrolewic\0centroplazm\0centroprawic\0centryfug\0cenuroz\0cenzur\0cepeliad\0ceprostrad\0"
    "cerat\0ceregiel\0cerezyn\0cerkiewszczyzn\0cert\0cerulein\0ceruloplazmin\0cesarz\303\263wn\0"
    "cessn\0cestodoz\0cetyn\0cew\0cezur\0ch\0chabanin\0chabet\0"
    "chabin\0chalaz\0chamedor\0chamic\0chams\0chandr\0chapanin\0chaplinad\0"
    "char\0charcic\0charyn\0charyt\0charyzm\0chatyn\0cha\305\202\0cha\305\202tur\0"
    "cha\305\202up\0cha\305\202upin\0cha\305\202w\0chcic\0checz\0chelodyn\0chemokin\0chemosyntez\0"
    "chewr\0chiavett\0chin\0chinidyn\0chinin\0chinolin\0chionosfer\0chiragr\0"
    "chityn\0chi\305\204szczyzn\0chlajn\0chlamid\0chlamydioz\0chlap\0chlapanin\0chlapawic\0"
    "chlestakowszczin\0chlestakowszczyn\0chlestakowszczyzn\0chlorell\0chlorenchym\0chlorhydryn\0chloroamin\0chlorohemin\0"
    "chlorokruoryn\0chloroliz\0chloromycetyn\0chloroolefin\0chloropikryn\0chloroplastyn\0chloropromazyn\0chlorotetracyklin\0"
    "chlorownic\0chloroz\0chlub\0chmar\0chmielin\0chmielnicczyzn\0chmur\0chmurzyc\0"
    "chn\0chochl\0chodnic\0choin\0choj\0cholagog\0cholecystokinin\0cholekinaz\0"
    "choler\0choleryn\0cholesteryn\0cholew\0cholin\0cholinoesteraz\0choml\0chondr\0"
    "chondrotropin\0chondryn\0chopinad\0chopiniad\0choriongonadotropin\0chorob\0chorwacczyzn\0chowa\305\204szczyzn\0"
    "chrapanin\0chrej\0chromalin\0chromatoliz\0chromatoplazm\0chromatyd\0chromatyn\0chromonikielin\0"
    "chromoprotein\0chromosfer\0chronosfer\0chropich\0chropowacizn\0chru\305\233cin\0chryj\0chryp\0"
    "chrystogenez\0chryzanilin\0chryzarobin\0chryzelefantyn\0chryzofenin\0chryzoidyn\0chryzokol\0chryzyn\0"
    "chrzcielnic\0chrz\304\205stnic\0chrz\304\205\305\233cic\0chrz\304\205\305\233nic\0chucp\0chudob\0chujowizn\0chujoz\0"
    "chup\0chupp\0chust\0chustczyn\0chutb\0chu\305\233cin\0chwalb\0chwastnic\0"
    "chwa\305\202\0chwiejb\0chwiejnic\0chymodenin\0chymotrypsyn\0chymozyn\0chyr\0chy\305\274\0"
    "ch\305\202onic\0ch\305\202opaciar\0ch\305\202opaczar\0ch\305\202opcodziewczyn\0ch\305\202opczar\0ch\305\202opczyc\0ch\305\202ost\0ciabatt\0"
    "ciaccon\0ciasnot\0ciastolin\0cibor\0ciecierzyc\0ciecior\0cielic\0ciel\304\231cin\0"
    "ciemieniuch\0ciemierzyc\0ciemi\304\231\305\274yc\0ciemnic\0ciemnot\0ciep\305\202ot\0cierlic\0cierniar\0"
    "cie\305\233lic\0cie\305\233nin\0cineram\0cinkciar\0cios\305\202\0ciot\0ciotuchn\0ciotul\0"
    "cip\0circaram\0cirkaram\0cisawic\0cist\0cisz\0cium\0ciup\0"
    "ciupag\0ci\304\205glic\0ci\304\205\305\274\0ci\304\231ciw\0ci\305\274b\0ckliwic\0ckliwizn\0clausul\0"
    "clownad\0cnot\0cobalamin\0cobl\0cocull\0cod\0col\0colombin\0"
    "cong\0conquist\0contess\0contr\0cordob\0cordur\0coroll\0corrid\0"
    "corrigend\0corsic\0coryz\0cosinusoid\0cotangensoid\0cott\0cremplin\0crep\0"
    "crofesim\0crom\0crust\0cudzoziemczyzn\0cudzoziemszczyzn\0cukroz\0cum\0cuscut\0"
    "cwaj\0cwaniar\0cwanioch\0cyberkultur\0cyberreklam\0cyfomandr\0cyfr\0cyg\0"
    "cyganich\0cygarnic\0cyj\0cyjanidyn\0cyjanin\0cyjanohydryn\0cyjanokobalamin\0cyjanoz\0"
    "cykad\0cykat\0cyklin\0cyklomorfoz\0cykloolefin\0cykloparafin\0cykloram\0cykloseryn\0"
    "cykloz\0cykut\0cykutyn\0cylin\0cym\0cyn\0cynchonin\0cyrl\0"
    "cyrylic\0cyst\0cystein\0cystern\0cysticerkoz\0cystozyr\0cystyd\0cystyn\0"
    "cystynoz\0cytadel\0cytar\0cytaz\0cytogenez\0cytokin\0cytokinez\0cytokinin\0"
    "cytomembran\0cytoplazm\0cytozyn\0cytr\0cytrang\0cytronel\0cytronet\0cytrynad\0"
    "cytyzyn\0cywilband\0cyzelatur\0cz\0czach\0czadnic\0czadr\0czajchan\0"
    "czajtj\0czakr\0czamar\0czap\0czarecznic\0czarnin\0czarnobrew\0czarnul\0"
    "czartaw\0czasz\0czawycz\0czechrzyc\0czeczot\0czeczug\0czekolad\0czelest\0"
    "czepot\0czerech\0czered\0czeremch\0czeremszyn\0czerepic\0czernic\0czernin\0"
    "czerwic\0czerwienic\0czerymoj\0czesucz\0czeszczyzn\0czet\0cze\305\233nik\303\263wn\0czimureng\0"
    "czinczil\0czochr\0czopnic\0czopownic\0czo\305\202ownic\0czterdziech\0czubric\0czubryc\0"
    "czuh\0czumiz\0czupryn\0czuring\0czw\303\263r\0czykar\0czy\305\233cic\0c\303\263r\0"
    "c\303\263ruchn\0daboj\0dacz\0dag\0dagob\0dahabij\0dain\0dajn\0"
    "dakot\0daktylogyroz\0dalb\0dam\0damar\0damascen\0damaskin\0dames\0"
    "damul\0damuzel\0danaid\0danin\0dans\0dard\0daremszczyzn\0darmoch\0"
    "darnin\0darowizn\0darum\0dar\305\233an\0dat\0datur\0debat\0debecylin\0"
    "debe\305\233ciar\0deblokad\0debr\0dech\0decym\0dedr\0defensyw\0defilad\0"
    "definidyn\0degrengolad\0dehydrataz\0dehydrogenaz\0deiks\0dekad\0dekalin\0deklomycyn\0"
    "dekoniunktur\0dekstroz\0dekstryn\0delbet\0delegatur\0delfinidyn\0delt\0demoscen\0"
    "dender\0deng\0dennic\0dentyn\0deoksyrybonukleaz\0deoksyryboz\0deplazmoliz\0deprech\0"
    "der\0derenin\0derm\0dermatomikoz\0dermatomykoz\0dermatoz\0derut\0des\0"
    "destr\0deszczownic\0detaks\0detreomycyn\0deutoplazm\0dewetyn\0dezaminaz\0dezaprobat\0"
    "dezet\0dezoksyrybonukleaz\0dezoksyryboz\0dezynwoltur\0dharm\0diablic\0diacetylomorfin\0diad\0"
    "diafor\0diaforez\0diafragm\0diaftorez\0diagenez\0diagnoz\0diakinez\0diaklaz\0"
    "diakonis\0diakop\0dializ\0diamin\0dianoj\0diapauz\0diapedez\0diaporam\0"
    "diastaz\0diaste\0diatez\0diatrem\0diatryb\0diatrym\0didrachm\0diegez\0"
    "dieldryn\0dier\0dierez\0diet\0difenyloamin\0difosfotiamin\0digitoksyn\0digitopunktur\0"
    "digoksyn\0dimetyloamin\0dintojr\0diod\0dionin\0dior\0dioram\0diosgenin\0"
    "diosmoz\0dipleurul\0diplofaz\0diplopor\0direttissim\0diun\0diuretyn\0diurez\0"
    "diuszes\0div\0dizez\0dmuchaw\0dob\0dobrawol\0dobudow\0docentur\0"
    "dochn\0doczep\0dogaress\0doin\0dojnic\0doksycyklin\0doktorantur\0doktryn\0"
    "dolantyn\0dolin\0doliniar\0dolm\0dolno\305\202u\305\274ycczyzn\0domen\0domr\0donatyw\0"
    "donic\0donn\0dopamin\0dop\305\202at\0dostaw\0dostojewszczyzn\0doul\0dowag\0"
    "dox\0doz\0dozorc\303\263wn\0dozownic\0do\305\202kownic\0do\305\274yc\0dracen\0drachm\0"
    "dragm\0dragonad\0drakunkuloz\0dranic\0drapie\305\274nic\0dratw\0dra\305\274\0dra\305\274et\0"
    "dra\305\274ownic\0drepanocytoz\0dreptanin\0dresiar\0drezyn\0drgalnic\0driad\0drobin\0"
    "drobnic\0drog\0droserklap\0drozofil\0dro\305\274d\305\274yc\0dro\305\274yn\0dro\305\274yzn\0druciennic\0"
    "druhn\0druml\0drutownic\0druzg\0dru\305\274yn\0drw\0drwin\0dryfkotw\0"
    "drygawic\0drygubic\0drylownic\0drynd\0drzazg\0drzewig\0drzewin\0dr\304\205gowin\0"
    "dr\304\205\305\274nic\0dr\304\231tw\0dr\304\231twic\0dr\304\231twot\0duchess\0duchot\0dujawic\0dukl\0"
    "dulcyn\0dulcyne\0dulszczyzn\0dum\0dungij\0duodiod\0duol\0duotriod\0"
    "dup\0dupin\0dupl\0durnic\0durnot\0dusz\0dusznic\0dwoin\0"
    "dwuacetylomorfin\0dwuamin\0dwubenzenotiazyn\0dwubenzopirydyn\0dwufenyloamin\0dwufosfin\0dwumetyloamin\0dwumetyloanilin\0"
    "dwumow\0dwunastnic\0dwuw\305\202adz\0dw\303\263j\0dw\303\263jar\0dw\303\263jczyn\0dych\0dychawic\0"
    "dyfilobotrioz\0dygitalin\0dykt\0dyktatur\0dylic\0dylin\0dymienic\0dymnic\0"
    "dyn\0dynamomaszyn\0dynamometamorfoz\0dynein\0dynod\0dynosekund\0dyrektorzyc\0dyrektor\303\263wn\0"
    "dyrektur\0dyrektyw\0dyrygentur\0dysbakterioz\0dyscyplin\0dyskeratoz\0dyskinez\0dyspasz\0"
    "dyspens\0dysponend\0dyspozytur\0dysput\0dystrybuant\0dysz\0dyszownic\0dywetyn\0"
    "dywidend\0dyz\0dzet\0dziadowizn\0dziadzizn\0dzianin\0dzianw\0dziar\0"
    "dziarnin\0dziatw\0dziczyzn\0dzid\0dziecin\0dziecinad\0dziedzin\0dzielnic\0"
    "dziennic\0dzierlic\0dzierzb\0dzier\305\274aw\0dziesi\304\231cin\0dziew\0dziewann\0dziewczyn\0"
    "dziewczynin\0dziewic\0dziewnic\0dziewoj\0dziewuch\0dzie\305\274\0dzikomow\0dziobnic\0"
    "dziop\0dzio\305\202ch\0dziupl\0dziur\0dziurkownic\0dziurownic\0dziwot\0dziwo\305\274on\0"
    "dzi\303\263bic\0dzi\304\231cielin\0dzi\304\231dzierzaw\0dzi\304\231g\305\202aw\0d\304\205brow\0d\304\231bin\0d\304\231der\0d\304\231g\0"
    "d\305\202awic\0d\305\202awnic\0d\305\202onic\0d\305\202ubanin\0d\305\202u\305\274yc\0d\305\202u\305\274yzn\0d\305\272wignic\0d\305\274ag\0"
    "d\305\274alabij\0d\305\274d\305\274ownic\0d\305\274elad\0d\305\274udog\0d\305\274ugar\0d\305\274um\0d\305\274ungl\0ebol\0"
    "echinace\0echinokokoz\0echme\0echosond\0ecydiospor\0edestyn\0edt\0efedr\0"
    "efedryn\0efekciar\0efemer\0efir\0efyr\0egid\0egret\0egzantem\0"
    "egzegez\0egzekutyw\0egzem\0egzerg\0egzoamylaz\0egzocytoz\0egzoderm\0egzogenez\0"
    "egzonukleaz\0egzopeptydaz\0egzoplazm\0egzort\0egzosfer\0egzosmoz\0egzostoz\0egzotoksyn\0"
    "egzyn\0ekfraz\0ekip\0eklips\0eklog\0ekoklin\0ekosez\0ekosfer\0"
    "ekotorb\0eksdziewczyn\0eksedr\0eksklaw\0ekskluzyw\0ekskuz\0eksnomenklatur\0ekspedytur\0"
    "ekspektatyw\0ekspertyz\0ekspozytur\0ekstaz\0ekstraklas\0ekstralig\0ekstramet\0ekstrapoczt\0"
    "ekstrazabaw\0ekstremal\0eks\305\274on\0ektaz\0ektoderm\0ektogenez\0ektoplazm\0ektotoksyn\0"
    "ekumen\0ekwidystant\0ekworyn\0elajomycyn\0elan\0elanobawe\305\202n\0elanowe\305\202n\0elantr\0"
    "elastaz\0elastyn\0elefantiaz\0elektroakupunktur\0elektroanaliz\0elektrod\0elektrodializ\0elektroendoosmoz\0"
    "elektroforez\0elektrogeosmoz\0elektrokataliz\0elektrolipoliz\0elektroliz\0elektromedycyn\0elektronarkoz\0elektroosmoz\0"
    "elektropomp\0elektrotint\0elektrotynt\0elips\0elipsoid\0elism\0elit\0embriogenez\0"
    "emerytur\0emetyn\0emfaz\0emfiteuz\0emfizem\0empor\0emulsyn\0encomiend\0"
    "endech\0endoamylaz\0endocytoz\0endoderm\0endogenez\0endoksyn\0endolimf\0endometrioz\0"
    "endomitoz\0endonukleaz\0endopeptydaz\0endoplazm\0endoprotez\0endorfin\0endosmoz\0endostoz\0"
    "endosymbioz\0endotelin\0endotoksyn\0enem\0enigm\0enjan\0enkaust\0enkefalin\0"
    "enklaw\0enkliz\0enkyklem\0enotanin\0ensalad\0entablatur\0entameb\0entameboz\0"
    "entaz\0entent\0enteramin\0enteroanastomoz\0enterobioz\0enterokinaz\0enteromorf\0enteropeptydaz\0"
    "enteroptoz\0enterotoksyn\0entoameb\0entoameboz\0entoderm\0entomofaun\0entoplazm\0entrepryz\0"
    "eozyn\0epanadiploz\0epanafor\0epanaleps\0epanastrof\0epejroforez\0epejrogenez\0ependym\0"
    "epentez\0epiblem\0epichlorohydryn\0epicykloid\0epiderm\0epifaun\0epifitoz\0epifiz\0"
    "epifor\0epifraz\0epigenez\0epignoz\0epiklez\0epikruz\0epikryz\0epimorfoz\0"
    "epirogenez\0epistaz\0episto\305\202\0epistref\0epistrof\0epitaz\0epitom\0epitrochoid\0"
    "epopej\0er\0erepsyn\0ergastoplazm\0ergazyloz\0ergometryn\0ergosteryn\0ergotamin\0"
    "ergotyn\0erytem\0erytroblastoz\0erytrocytoz\0erytromycyn\0erytropoetyn\0erytropoez\0erytrotoksyn\0"
    "eseryn\0esic\0eskadr\0eskalad\0eskapad\0eskopet\0eskort\0esownic\0"
    "esparcet\0espingol\0esplanad\0espringol\0estakad\0estamp\0esteraz\0estokad\0"
    "estrad\0estym\0et\0etamin\0etanoloamin\0etiolin\0etiopatogenez\0etiud\0"
    "etnogenez\0etnomedycyn\0etol\0etykiet\0etylenodiamin\0etylin\0etyloceluloz\0etylowanilin\0"
    "euceryn\0euchromatyn\0eufilin\0eumenid\0eurogrup\0eurokart\0europejszczyzn\0eurorakiet\0"
    "eurowalut\0euskar\0eustom\0evand\0ewolut\0ewolwent\0extravaganz\0ez\0"
    "ezeryn\0ezofagostomatoz\0fabu\305\202\0facend\0facjat\0facjend\0faen\0fagin\0"
    "fagocytell\0fagocytoz\0fajerkas\0fakomatoz\0faktur\0faktys\0falang\0falban\0"
    "fald\0falez\0falkonier\0falloidyn\0faloidyn\0falownic\0falszburt\0fam\0"
    "famu\305\202\0fandl\0fanfaronad\0fanz\0far\0farandol\0farb\0farciar\0"
    "farfur\0farm\0farmakope\0fars\0fartuszyn\0fasad\0fascjoloz\0faset\0"
    "faskul\0fasol\0fasolad\0fastigiatyn\0fastryg\0faszyn\0faszynad\0fatamorgan\0"
    "fatw\0fatyg\0favel\0fawel\0faz\0fazend\0febr\0fedor\0"
    "fejho\0feldszlang\0felejz\0felg\0felloderm\0feloderm\0felug\0femtosekund\0"
    "fenacetyn\0fenantrolin\0fenazolin\0fenofaz\0fenoloftalein\0fenotiazyn\0fenylenodiamin\0fenyloalanin\0"
    "fenyloamin\0fenylodwuchloroarsyn\0fenylohydrazyn\0ferajn\0fermat\0ferredoksyn\0ferrod\0ferrodofibr\0"
    "ferroin\0ferrytyn\0fertylizyn\0feru\305\202\0fet\0fetoprotein\0fett\0fetw\0"
    "fial\0fibroin\0fibromyom\0fibryn\0fibrynogenez\0fibrynoliz\0fibrynolizyn\0fibul\0"
    "ficyn\0fidel\0fiest\0figur\0fikobilin\0fikocyjanin\0fikoerytryn\0fikofein\0"
    "filarioz\0filembriogenez\0filier\0filofor\0filogenez\0filokser\0filozel\0filur\0"
    "fimf\0fimoz\0finansjer\0finf\0fint\0fioritur\0fiorytur\0firan\0"
    "firm\0fistu\305\202\0fisz\0fitocenoz\0fitoftor\0fitokinin\0fitolizyn\0fitosfer\0"
    "fityn\0fizelin\0fizetyn\0fizostygmin\0flach\0flag\0flagelin\0flam\0"
    "flamandczyzn\0flanel\0flar\0flasz\0flaszczyn\0flaut\0flawoksantyn\0flawoprotein\0"
    "flegmon\0fleksur\0fleut\0flirciar\0flizelin\0floretyn\0floroglucyn\0florydzyn\0"
    "flot\0flotyll\0fluoksetyn\0fluorescein\0fluorofort\0fluoroglucyn\0fluoroscein\0fluoroz\0"
    "fogar\0fokrej\0foksteng\0fol\0folg\0folikulin\0folikulostymulin\0folikulotropin\0"
    "folitropin\0folkslist\0fomoz\0fonic\0fonol\0fontann\0fontin\0forg\0"
    "forlan\0form\0formalin\0forming\0formul\0formu\305\202\0forpoczt\0fors\0"
    "fortec\0forteklap\0fortun\0fos\0fosfataz\0fosfatydyloetanoloamin\0fosfatydyloseryn\0fosfin\0"
    "fosfodiesteraz\0fosfokreatyn\0fosfolipaz\0fosfoliz\0fosfoprotein\0fosforobakteryn\0fosforoliz\0foss\0"
    "fotergill\0fotodepesz\0fotodermatoz\0fotodiod\0fotogazet\0fotograwiur\0fotohydroliz\0fotokarykatur\0"
    "fotokataliz\0fotokatod\0fotokinez\0fotoliz\0fotomap\0fotomorfoz\0fotoofert\0fotoplansz\0"
    "fotosekund\0fotosfer\0fotoskulptur\0fotosyntez\0fototapet\0fotozabaw\0frajd\0fraktur\0"
    "framug\0francuszczyzn\0franczyz\0frangul\0frankatur\0frankownic\0franszyz\0fraz\0"
    "frejlin\0frekwent\0friczjell\0frittat\0frize\0frond\0frondibol\0fronter\0"
    "frontogenez\0frontoliz\0frot\0frottol\0fruktoz\0fru\305\274elin\0fryg\0frygan\0"
    "frynosom\0fryt\0frytkownic\0frytur\0frywolit\0fryzur\0fr\304\231\305\272lic\0ftalein\0"
    "ftalocyjanin\0fuch\0fug\0fugar\0fughett\0fukoksantyn\0fukoz\0fuksyn\0"
    "fumaraz\0fumarol\0fungicydyn\0fur\0furagin\0furanoz\0furlan\0furt\0"
    "furunkuloz\0futramin\0futryn\0fuzarioz\0fuzyjczyn\0gabardyn\0gablot\0gadanin\0"
    "gadzin\0gagliard\0gajd\0gajdzic\0gajtaw\0galabij\0galaktokinaz\0galaktoz\0"
    "galaktozamin\0galaktozydaz\0galamin\0galanin\0galantyn\0galard\0galaret\0galaretnic\0"
    "galein\0galen\0galeot\0galiard\0galocyjanin\0galoflawin\0galopad\0galwanoliz\0"
    "galwanopunktur\0gam\0gamb\0gamet\0gametogenez\0gamm\0gand\305\274\0gangren\0"
    "garancyn\0garbnic\0garderob\0gardyn\0garn\0garnel\0garniturzyn\0garot\0"
    "garrot\0garsonier\0garug\0gaskonad\0gastroderm\0gastrodram\0gastrul\0gastryn\0"
    "gastrzyc\0gath\0gawr\0gawronad\0gaw\304\231d\0gazet\0gazolin\0ga\305\202\0"
    "ga\305\202uch\0ga\305\204d\305\272\0ga\305\233nic\0ga\305\272dzin\0ga\305\274\0gderanin\0gdul\0gdu\305\202\0"
    "geantyklin\0gehenn\0gejsz\0gelbryn\0geminat\0gemm\0gemmul\0gemul\0"
    "gencjan\0gencjanoz\0gencjobioz\0genera\305\202\303\263wn\0genett\0genez\0genin\0genistein\0"
    "gentian\0geoantyklin\0geocenoz\0geod\0geofroj\0geoid\0geoizoterm\0geokom\0"
    "geosfer\0geostref\0geosynklin\0geoterm\0geow\305\202\303\263knin\0gepardzic\0gerber\0gerez\0"
    "gestoz\0geszefciar\0giardioz\0giemz\0gierkowszczyzn\0gie\305\202d\0gigartyn\0gilotyn\0"
    "gilz\0gimbaz\0gimp\0ginogenez\0giocond\0gipiur\0gipsatur\0gir\0"
    "girland\0girls\0girobusol\0gitan\0gitar\0gitariad\0giwer\0gizarm\0"
    "glac\0gladiol\0glap\0glaukom\0glazur\0gleb\0gliadyn\0gliceryn\0"
    "glicyn\0glikogenez\0glikogenoliz\0glikoliz\0glikonapin\0glikoprotein\0glikoz\0glikozamin\0"
    "glikozydaz\0gliniar\0gliptogenez\0glisad\0glist\0glistnic\0glizd\0globigeryn\0"
    "globin\0globul\0globulin\0gloriet\0gloriett\0glorioz\0glos\0gloss\0"
    "glottogenez\0glucyn\0glukoneogenez\0glukowanilin\0glukoz\0glukozamin\0glutamin\0glutamylocysteinyloglicyn\0"
    "glutein\0glutelin\0gmatwanin\0gnatosom\0gnid\0gnilic\0gnojnic\0gnojowic\0"
    "gnotobioz\0gnoz\0gofrownic\0golgot\0golizn\0gomu\305\202kowszczyzn\0gom\303\263\305\202\0gonad\0"
    "gonadotropin\0gonagr\0gonartroz\0gondol\0gonitw\0gonore\0gontyn\0goplan\0"
    "gopur\0gorbusz\0gorczyc\0gorgon\0gorgonzol\0gorylic\0gorza\305\202\0gorzkl\0"
    "gospoch\0gospod\0gotowizn\0goud\0go\305\202d\0go\305\202uch\0go\305\202\304\231bic\0go\305\233cin\0"
    "go\305\233ci\303\263w\0grabin\0grabul\0grac\0gradowin\0gradzin\0grafin\0grafioz\0"
    "grafitoz\0graj\0grajszaf\0gralin\0gramatur\0gramicydyn\0gramodrobin\0gramot\0"
    "granad\0granadill\0grandezz\0granic\0granol\0granul\0granulom\0granuloz\0"
    "grap\0grapp\0grasic\0grawiur\0greczyzn\0grelin\0gren\0grenadill\0"
    "grenadin\0grenadyn\0grobl\0grochowin\0grodz\0grodzic\0gromad\0gromnic\0"
    "groszkownic\0grotowszczyzn\0grotrej\0grotsteng\0gro\305\272b\0grubizn\0gruch\0grud\0"
    "grul\0grundwag\0grup\0grusz\0gruszl\0gryll\0gryp\0gryzeofulwin\0"
    "gry\305\274\0grzbietnic\0grzebanin\0grzebieluch\0grzebienic\0grzybic\0grzyw\0grzywn\0"
    "grz\304\231d\0grz\304\231zawic\0guaifenezyn\0guajaw\0guanaban\0guanidyn\0guanin\0guanozyn\0"
    "guaran\0guaw\0guerrill\0guff\0gujaw\0gum\0gumigut\0gumosk\303\263r\0"
    "gumoz\0gumo\305\274ywic\0gurd\0guslic\0gus\305\202\0gutt\0guzdranin\0gu\305\202\0"
    "gwajaw\0gwanin\0gwaran\0gwiazd\0gwiazdnic\0gwia\305\272dzic\0gwine\0gwintownic\0"
    "gwo\305\272dziownic\0gymkhan\0gynemimez\0g\303\263ralszczyzn\0g\303\263rno\305\202u\305\274ycczyzn\0g\303\263ropatw\0g\303\263wniar\0g\304\205sienic\0"
    "g\304\205zw\0g\304\231b\0g\304\231bul\0g\304\231gaw\0g\304\231sin\0g\304\231stw\0g\304\231stwin\0g\305\202adzic\0"
    "g\305\202adzizn\0g\305\202agolic\0g\305\202ow\0g\305\202owacic\0g\305\202owic\0g\305\202owin\0g\305\202owizn\0g\305\202owi\304\231t\0"
    "g\305\202o\305\274yn\0g\305\202uchociemnot\0g\305\202uchoniemot\0g\305\202uchot\0g\305\202upot\0g\305\202usz\0g\305\202uszyc\0g\305\202\303\263wczyzn\0"
    "g\305\202\303\263wszczyzn\0g\305\202\304\231bin\0g\305\202\304\231bocznic\0g\305\202\304\231boczyzn\0habaner\0habend\0hacjend\0haden\0"
    "hadr\0haftar\0hagad\0hajdamacczyzn\0hajdamaczyzn\0hajstr\0hakownic\0hal\0"
    "halabard\0halach\0halal\0halaw\0halb\0half\0halimed\0halitoz\0"
    "halizn\0halm\0halmyroliz\0halslin\0halucynoz\0hamad\0hamadriad\0handlar\0"
    "hang\0hanz\0haom\0haplofaz\0haplostel\0harab\0haratanin\0harend\0"
    "harf\0hariss\0harmalin\0harmat\0har\303\263w\0haskal\0hast\0hathajog\0"
    "hatior\0haubic\0haubicoarmat\0hawdal\0hazen\0ha\305\202astr\0ha\305\202d\0ha\305\204b\0"
    "heavymetal\303\263w\0hebrajszczyzn\0hec\0hechtj\0hed\305\274r\0hegir\0heimwer\0heinemedin\0"
    "hejnalic\0hekatomb\0hekogenin\0heksabioz\0heksahydropirazyn\0heksalin\0heksametylenotetraamin\0heksapl\0"
    "heksatrioz\0heksod\0heksoz\0heliaj\0heliantyn\0helikaz\0helikoid\0heliograwiur\0"
    "heliolecznic\0heliominiatur\0heliopauz\0heliosfer\0heliotropin\0helis\0heloderm\0hematein\0"
    "hematoksylin\0hematopoez\0hematyn\0hembr\0hemerytryn\0hemimetamorfoz\0hemin\0hemiol\0"
    "hemiparez\0hemisfer\0hemochromatoz\0hemocyjanin\0hemodializ\0hemoglobin\0hemolimf\0hemoliz\0"
    "hemolizyn\0hemopoez\0hemoprotein\0hemostaz\0hemosyderyn\0hemotoksyn\0henn\0hentaigan\0"
    "hepanin\0heparyn\0heptod\0heptoz\0her\0herbacin\0herbat\0herm\0"
    "hermin\0heroid\0heroin\0hesperetyn\0hesperydyn\0heter\0heteroauksyn\0heterochromatyn\0"
    "heterocyst\0heterodyn\0heterogamet\0heterogenez\0heteromorfoz\0heteroryz\0heterosfer\0heterozygot\0"
    "heurez\0hewe\0hewr\0hialin\0hialoplazm\0hialuronidaz\0hibern\0hibiscyn\0"
    "hid\305\274r\0hien\0hiferez\0higien\0higromorfoz\0hikor\0hile\0hinajan\0"
    "hioforb\0hioscyjamin\0hioscyn\0hiperanaliz\0hiperbol\0hiperboloid\0hiperhidroz\0hiperkataleks\0"
    "hiperkeratoz\0hiperkinez\0hipermetamorfoz\0hiperosteoz\0hiperp\305\202aszczyzn\0hipertensyn\0hipertyreoz\0hiperwitaminoz\0"
    "hiperycyn\0hipisiar\0hipnodram\0hipnospor\0hipnoz\0hipocykloid\0hipoderm\0hipofizyn\0"
    "hipofor\0hipoksantyn\0hiporyz\0hipostaz\0hipotaks\0hipotez\0hipotrochoid\0hipotypoz\0"
    "hipotyreoz\0hipowitaminoz\0hippisiar\0hiragan\0hirar\0hirudyn\0hislin\0histamin\0"
    "histerez\0histeroneuroz\0histogenez\0histoliz\0histoplazmoz\0historiodyce\0histydyn\0hiszpa\305\204szczyzn\0"
    "hodowl\0hoj\0holantarktyd\0holarktyd\0hollin\0hologenez\0holometamorfoz\0homeostaz\0"
    "homocystein\0homoliz\0homomorfoz\0homosejst\0homosfer\0homozygot\0hond\0honownic\0"
    "hord\0hordein\0hordowin\0hormez\0hormocyst\0hornblend\0horne\0hospodar\303\263wn\0"
    "hoss\0hostess\0howe\0hoy\0ho\305\202obl\0ho\305\202ot\0hrabin\0hramot\0"
    "hrywn\0hubar\0hucp\0huculszczyzn\0hud\305\274r\0huert\0hufnic\0hulajnog\0"
    "hulet\0humin\0hun\0hurm\0hurys\0husqvarn\0hut\0hu\305\233taw\0"
    "hydatod\0hydr\0hydrastyn\0hydrazyn\0hydrill\0hydrobudow\0hydroceluloz\0hydroizobat\0"
    "hydroizohips\0hydroksylizyn\0hydroksyloamin\0hydroksyprolin\0hydroksyzyn\0hydrolaz\0hydrolimf\0hydroliz\0"
    "hydromeduz\0hydropomp\0hydrosfer\0hygrom\0hyperbol\0hypotypoz\0hyslin\0ichtiofaun\0"
    "ichtiotoksyn\0ichtioz\0ide\0idein\0idioplazm\0idyll\0iglic\0igliszcz\0"
    "ignipunktur\0igr\0ig\305\202\0ig\305\202aw\0ikacyn\0ikeban\0ikonosfer\0ikr\0"
    "ikrzyc\0iksor\0imin\0immunoglobulin\0impal\0implikatur\0impr\0impres\0"
    "imprez\0indometacyn\0indygotyn\0indykatrys\0influenc\0influenz\0infostrad\0infrastruktur\0"
    "infu\305\202\0inhibin\0inicjatyw\0inklin\0inozyn\0inspicjentur\0insul\0insulin\0"
    "intavolatur\0intendentur\0intercyz\0interfaz\0interkinez\0interleukin\0interlig\0intermedyn\0"
    "intern\0intifad\0intrad\0intrat\0intryg\0intyn\0inul\0inulin\0"
    "inwektyw\0inwentur\0inwertaz\0inwertyn\0inwestytur\0iochrom\0ipekakuan\0ipome\0"
    "irch\0irezyn\0irg\0irgapiryn\0irredent\0irydyn\0isagog\0iskr\0"
    "ismen\0istot\0istr\0italic\0itihas\0iw\0iwin\0izalobar\0"
    "izaloterm\0izanomal\0izarytm\0izatyn\0izb\0izbic\0izbin\0izentalp\0"
    "izentrop\0izgrzyc\0izoamplitud\0izoanomal\0izobat\0izobaz\0izobront\0izochimen\0"
    "izochinolin\0izochor\0izochrom\0izochromat\0izodynam\0izofen\0izofon\0izofot\0"
    "izogamet\0izogamm\0izogeoterm\0izoglos\0izoglukoz\0izogon\0izohalin\0izohel\0"
    "izohiet\0izohips\0izohumid\0izohydr\0izokandel\0izoklin\0izokosm\0izokoszt\0"
    "izokrym\0izokwant\0izoleks\0izoleucyn\0izoluks\0izomeraz\0izomorf\0izonef\0"
    "izoplet\0izopol\0izosejst\0izosigm\0izoster\0izosyntagm\0izotach\0izoter\0"
    "izoterm\0jacarand\0jadzic\0jad\305\272\305\204\0jaglic\0jagni\304\231cin\0jagodnic\0jagodzic\0"
    "jag\305\202\0jajecznic\0jakl\0jalap\0jam\0jambalay\0jap\0japo\305\204szczyzn\0"
    "jarlic\0jarug\0jarzychn\0jarzyn\0jarz\304\231bin\0jaskrawizn\0jaskrzyc\0jasnot\0"
    "jat\0jatrogenez\0jaworzyn\0jazd\0jazgrz\0ja\305\202mu\305\274n\0ja\305\202och\0ja\305\202owic\0"
    "ja\305\202owizn\0ja\305\233niepann\0ja\305\272w\0jedlic\0jedlin\0jednot\0jelenin\0jemio\305\202\0"
    "jemio\305\202uch\0jeng\0jeremiad\0jerund\0jesionczyn\0jeszib\0jesziw\0jett\0"
    "jezierz\0jeziornic\0je\305\274owszczyzn\0je\305\274ozwierzyc\0je\305\274yn\0jodopsyn\0jodyn\0jodzic\0"
    "jod\305\202\0johimbin\0jojob\0jonoforez\0jonosfer\0jonosond\0jontoforez\0jorub\0"
    "jot\0jowialszczyzn\0jube\0judog\0judykatur\0jujub\0jum\0junkierszczyzn\0"
    "junt\0jur\0jurt\0jusznic\0ju\305\274yn\0j\304\205kanin\0j\304\205trznic\0j\304\231t\0"
    "kabaryn\0kabas\0kabatiell\0kaba\305\202\0kabin\0kabriolimuzyn\0kabur\0kabz\0"
    "kabzl\0kab\305\202\304\205cznic\0kacabaj\0kaczenic\0kaczuch\0kaczuchn\0kaczucz\0kadaweryn\0"
    "kadzielnic\0kafej\0kagur\0kahin\0kajut\0kalab\0kalabas\0kalain\0"
    "kalarep\0kalate\0kalcytonin\0kalder\0kalebas\0kalem\0kalenic\0kalet\0"
    "kalibrownic\0kalidyn\0kalikantyn\0kalimb\0kalin\0kaliptr\0kall\0kalmodulin\0"
    "kalot\0kaloz\0kalp\0kalwil\0kalyptr\0kamaryl\0kame\0kamen\0"
    "kamfin\0kamfor\0kamic\0kamieniarszczyzn\0kamienic\0kamizel\0kamor\0kamorr\0"
    "kamp\0kampanil\0kampanul\0kan\0kanaliz\0kanamycyn\0kanarzyc\0kanast\0"
    "kancerogenez\0kanciap\0kanciar\0kancon\0kanconet\0kanconett\0kandel\0kandydatur\0"
    "kandydoz\0kanefor\0kanelur\0kangurzyc\0kaniku\305\202\0kaniul\0kann\0kannar\0"
    "kanonad\0kanop\0kantaryd\0kantarydyn\0kantat\0kantonier\0kantowizn\0kantylen\0"
    "kantyn\0kanw\0kanzon\0kapanin\0kapel\0kapibar\0kapic\0kapilar\0"
    "kapitu\305\202\0kaplic\0kapoc\0kapocin\0kaponier\0kapp\0kapriol\0kaps\0"
    "kapsaicyn\0kapsantyn\0kapslownic\0kapsu\305\202\0kapturnic\0kapu\0kapuch\0kapust\0"
    "kapustnic\0kapuz\0karabel\0karacen\0karaf\0karagan\0karakar\0karawel\0"
    "karbhemoglobin\0karboksybiotyn\0karboksyhemoglobin\0karbolin\0karbomycyn\0karciar\0karcinogenez\0karcioch\0"
    "karci\304\231t\0karcynogenez\0karczm\0kardioid\0karet\0karett\0kariatyd\0karimat\0"
    "kariokinez\0kariolimf\0kariomitoz\0karioplazm\0karlic\0karmaniol\0karnaub\0karoc\0"
    "karot\0karotenaz\0karotyn\0karpin\0karpowin\0kartaczownic\0kartk\303\263w\0karykatur\0"
    "kas\0kasandr\0kasat\0kasb\0kaset\0kash\0kasior\0kaskad\0"
    "kasolet\0kassaw\0kast\0kastr\0kasyd\0kasz\0kaszan\0kaszet\0"
    "kaszkiecin\0kaszubszczyzn\0kaszyc\0katabaz\0katachrez\0kataforez\0katagenez\0katakan\0"
    "kataklaz\0katalaz\0kataleks\0kataliz\0katalp\0katamnez\0katan\0katapult\0"
    "katarakt\0kataryn\0katastaz\0katastref\0katastrof\0katechez\0katechin\0katecholamin\0"
    "katedr\0katen\0katenoid\0kater\0kating\0katiusz\0katlej\0katod\0"
    "katolewic\0katorg\0katt\0katusz\0kaulerp\0kausz\0kaw\0kawalkad\0"
    "kawalkat\0kawatin\0kawatyn\0kawern\0kawiar\0kazakin\0kazalnic\0kazarm\0"
    "kazb\0kazein\0kazemat\0kazimir\0kazuaryn\0ka\305\202ug\0ka\305\202u\305\274\0kej\0"
    "kelicardin\0kelin\0kenes\0kenkart\0kennkart\0kenoz\0keratyn\0kergulen\0"
    "kich\0kichaw\0kiec\0kiecczyn\0kiedr\0kienes\0kiepe\305\202\0kiep\305\233cizn\0"
    "kierej\0kies\0kie\305\202bach\0kie\305\202bas\0kie\305\202ba\305\233nic\0kie\305\202kownic\0kifoskolioz\0kifoz\0"
    "kijaf\0kikimor\0kilodyn\0kiloton\0kilowatogodzin\0kim\0kinaz\0kindersztub\0"
    "kinetoz\0kinetyn\0kinez\0kinin\0kinopanoram\0kinoprawd\0kiprzyc\0kirch\0"
    "kiss\0kitar\0ki\305\202\0klabzdr\0kladofor\0kladogenez\0klamburt\0klamr\0"
    "klarownic\0klaskanin\0klas\303\263w\0klat\0klaunad\0klauz\0klauzul\0klauzur\0"
    "klawiatur\0klechd\0klekotnic\0klepsydr\0kleszczowin\0kle\305\233nic\0klientel\0klim\0"
    "kling\0klinokinez\0klisz\0klit\0klizm\0klizopomp\0klonin\0klotoid\0"
    "klownad\0klukw\0klup\0kluz\0kl\304\205tw\0kl\304\205\305\274\0kl\304\231p\0kmiot\303\263wn\0"
    "knag\0knajp\0knajpin\0kniazi\303\263wn\0kniej\0koafiur\0koal\0kobalamin\0"
    "kobe\0kobia\305\202\0kobiecin\0kobiet\0kobit\0kobr\0koby\305\202\0kobz\0"
    "kochanic\0kochin\0kochinchin\0kociar\0kocic\0kociub\0kodein\0kofein\0"
    "koft\0kogazyn\0kogg\0kohort\0kohun\0koj\0kokain\0kokard\0"
    "kokcydioz\0kokcyn\0kokil\0kokoch\0kokot\0koksartroz\0kolamin\0kolarz\303\263w\0"
    "kolas\0kolb\0kolchicyn\0kolczug\0kolczykownic\0koleb\0kolegiatur\0kolein\0"
    "kolekt\0kolektur\0kolenchym\0koleoryz\0kole\305\233nic\0kolib\0koliszczyzn\0koliwszczyzn\0"
    "kollenchym\0koloksylin\0kolokwint\0kolombin\0koloratur\0kolubryn\0kolumell\0kolumn\0"
    "kolumnad\0kol\304\231d\0komandyt\0komarnic\0komarzyc\0komediofars\0komediooper\0komend\0"
    "komendantur\0komet\0komityw\0komi\304\231g\0komnat\0komod\0komonic\0komor\0"
    "kompatur\0kompensat\0kompotier\0komtes\0komun\0komuszyc\0kom\303\263r\0kom\305\274\0"
    "koncelebr\0koncertin\0koncertyn\0konch\0konchin\0konchiolin\0konchoid\0kondemnat\0"
    "konduit\0konfesat\0konfiskat\0kong\0konic\0koniczyn\0konidiospor\0koniektur\0"
    "konietlic\0koniferyn\0koniin\0koniogodzin\0koniunktur\0konkatedr\0konkiet\0konkwist\0"
    "konkwit\0konnic\0konoid\0konotoksyn\0konserw\0konsolet\0konspir\0konstant\0"
    "konstytuant\0konsz\0kontess\0kontr\0kontraband\0kontrafaktur\0kontraktur\0kontraoktaw\0"
    "kontraskarp\0kontrasygnat\0kontrasygnatur\0kontra\305\233rub\0kontrelit\0kontrkandydatur\0kontrkultur\0kontrmin\0"
    "kontrofensyw\0kontrofert\0kontroktaw\0kontrol\0kontrolimpiad\0kontrpar\0kontrpropagand\0kontrpr\303\263b\0"
    "kontrsygnatur\0kontrsztab\0kontyn\0konwertaz\0konwertyn\0konwolwent\0konyz\0kooperatyw\0"
    "koordynat\0kopaiw\0kopalin\0kopanin\0kopar\0kopczyzn\0kopert\0kopert\303\263w\0"
    "kopic\0kopioram\0koprowin\0kopul\0kopu\305\202\0kor\0koralin\0koralowin\0"
    "koramin\0korb\0kordegard\0kordocentez\0kordur\0kordylier\0kordylin\0kordylofor\0"
    "korekt\0korektur\0korektyw\0korespondencin\0korkowic\0korkowin\0korkownic\0koron\0"
    "korowin\0korpusku\305\202\0korrid\0kortus\0kortykotropin\0kortyn\0koryfant\0koryfen\0"
    "korzeniar\0kosinusoid\0kosme\0kosodrzewin\0kostnic\0kostnin\0kostrub\0kostrzew\0"
    "kostuch\0koszenil\0koszenilin\0kosztel\0koszul\0koszulin\0kotangensoid\0kotar\0"
    "kotlin\0kotonin\0kotul\0kotw\0kotwic\0kot\305\202owanin\0kowalich\0koz\0"
    "kozaczyzn\0kozet\0kozic\0kozin\0kozuch\0kozul\0kozymaz\0ko\305\202atanin\0"
    "ko\305\202dr\0ko\305\202drzyn\0ko\305\202kownic\0ko\305\202omyj\0ko\305\202owacizn\0ko\305\202owanin\0ko\305\202tryn\0ko\305\204czyn\0"
    "ko\305\233b\0ko\305\233cienic\0ko\305\272lin\0ko\305\274uszyn\0krain\0krajalnic\0krakelur\0kraks\0"
    "krakw\0krasawic\0krasnolic\0kraspedomonad\0krasul\0krat\0kratownic\0krawalnic\0"
    "krawieczyzn\0kraw\304\231\305\274nic\0kreatur\0kreatyn\0kreatynin\0krech\0kredytyw\0krekuch\0"
    "kremalier\0kremplin\0kreolin\0krep\0krepidom\0krepin\0krescentyw\0krescytyw\0"
    "kreskownic\0kretowin\0krew\0krewet\0krez\0kriokomor\0krioliz\0kriosfer\0"
    "kriosond\0kroaz\0krocetyn\0krop\0kropidlakowic\0kropielnic\0krosandr\0krosownic\0"
    "krost\0krostnic\0krotnic\0krotochwil\0krow\0krowient\0krowin\0krucht\0"
    "krucjat\0krugoram\0krupad\0krust\0kruszczyc\0krusznic\0kruszownic\0kruszyn\0"
    "kru\305\274yc\0krwawic\0krykuch\0krynic\0krynolin\0kryp\0krypt\0kryptej\0"
    "kryptoanaliz\0kryptocenzur\0kryptokokoz\0kryptokomun\0kryptoreklam\0kryptotandet\0krystaloblastez\0krywu\305\202\0"
    "kryz\0krzemic\0krzemienin\0krzep\0krzesanic\0krzewin\0krzt\0krztyn\0"
    "krzyc\0krzyn\0krzywic\0krzywizn\0krzy\305\274ownic\0krzy\305\274yn\0krz\304\205tanin\0kr\303\263cic\0"
    "kr\303\263lewi\304\231t\0kr\303\263lewn\0kr\303\263lic\0kr\304\205glizn\0kr\304\205\305\274kownic\0kr\304\205\305\274yn\0kr\304\231pl\0kr\304\231tanin\0"
    "kr\304\231tkowic\0ksantofilin\0ksantyn\0ksantyp\0ksi\304\205\305\274czyn\0ksi\304\205\305\274nic\0ksi\304\231g\0ksyloidyn\0"
    "ksyloz\0ksyw\0kszta\305\202townic\0kubatur\0kubeb\0kubraczyn\0kuchar\0kuciap\0"
    "kuczm\0kuest\0kuf\0kufij\0kuft\0kukabur\0kukurydz\0kuk\305\202\0"
    "kulawizn\0kulczyb\0kulecznic\0kulesz\0kulminant\0kulsz\0kultur\0kumaryn\0"
    "kumoch\0kun\0kunic\0kup\0kupa\305\202\0kupel\0kupiur\0kupl\0"
    "kupul\0kurar\0kuratel\0kurbet\0kurcz\304\231cin\0kurend\0kurkum\0kurkumin\0"
    "kurniaw\0kurniawic\0kuropatw\0kurpiowszczyzn\0kursyw\0kurt\0kurtyn\0kurtyzan\0"
    "kurw\0kurwic\0kurzaw\0kuskut\0kustod\0kusz\0kuszet\0kutikul\0"
    "kutnic\0kutykul\0kutyn\0kuwad\0kuwertur\0kuwet\0ku\305\272nic\0kwach\0"
    "kwadr\0kwadratnic\0kwadratrys\0kwadratur\0kwadrupl\0kwadryg\0kwag\0kwagg\0"
    "kwanz\0kwarantann\0kwart\0kwartol\0kwartyn\0kwasic\0kwasot\0kwater\0"
    "kwa\305\233nic\0kweb\0kwercetyn\0kwerend\0kwest\0kwestur\0kwietnic\0kwilaj\0"
    "kwino\0kwint\0kwintdecym\0kwintol\0kwot\0kyfoz\0k\304\205cin\0k\304\205tnic\0"
    "k\304\205townic\0k\304\231p\0k\304\231pin\0k\305\202od\0k\305\202odzin\0k\305\202oml\0k\305\202onic\0k\305\202osownic\0"
    "k\305\202ykcin\0lab\0labadziar\0lacern\0lacertyd\0lach\0lacrimos\0lacun\0"
    "lad\0ladacznic\0laf\0lafirynd\0lagen\0lagun\0lajn\0laktaz\0"
    "laktein\0laktoalbumin\0laktobakcylin\0laktoferryn\0laktoferyn\0laktoflawin\0laktoglobulin\0laktotropin\0"
    "laktoz\0lakun\0laluchn\0lambad\0lambd\0lamblioz\0lambrett\0lamel\0"
    "lamell\0lameriad\0lamet\0lamin\0laminaryn\0lamn\0lamparcic\0lanc\0"
    "landar\0landryn\0landwer\0langust\0lanolin\0lantr\0larendogr\0larw\0"
    "lasagn\0lasecznic\0lasotundr\0lasownic\0latanin\0latawic\0latryn\0lavandul\0"
    "lavolt\0law\0lawend\0lawet\0lawin\0lawiz\0lawonich\0lazulin\0"
    "lebiod\0lecznic\0lederyn\0leganz\0legend\0leghemoglobin\0legislatur\0legislatyw\0"
    "legitym\0legumin\0leic\0leiszmanioz\0leizn\0lejb\0lekarzyn\0lektur\0"
    "leluj\0lemm\0lemniskat\0lemoniad\0lempir\0lepczyc\0lepnic\0lepnot\0"
    "lepr\0leptospir\0leptyn\0lesb\0lesbij\0lesedram\0lespedez\0leszczyn\0"
    "letrill\0leucyn\0leukocydyn\0leukocytoz\0leukoderm\0leukom\0leukomain\0leukopoez\0"
    "leukostomoz\0leukotoksyn\0leukozyn\0lewad\0lewantyn\0lewatyw\0lewic\0lewic\303\263w\0"
    "lewizn\0lewodop\0lewuloz\0lez\0le\305\233niczyn\0le\305\274anin\0libell\0libr\0"
    "liburn\0lichenin\0lichot\0lichtug\0lichw\0liczb\0lidokain\0ligatur\0"
    "ligaw\0ligaz\0lignin\0ligninoceluloz\0lignoceluloz\0lignokain\0lignoz\0ligroin\0"
    "ligul\0liguloz\0liklin\0likofor\0likszpar\0likwidatur\0limet\0limett\0"
    "limf\0limfocytoz\0limfogranulomatoz\0limfokin\0limuzyn\0ling\0liniatur\0linkrust\0"
    "linownic\0lioliz\0lip\0lipaz\0lipidoz\0lipin\0lipoliz\0lipom\0"
    "lipoprotein\0lisic\0lister\0listownic\0listw\0listwic\0liter\0literacin\0"
    "literatur\0litewszczyzn\0litogenez\0litosfer\0litot\0litroatmosfer\0liz\0lizen\0"
    "lnic\0lobelin\0locand\0lodowic\0lodziar\0loglin\0logore\0lokomobil\0"
    "lokomotyw\0loksodrom\0lol\0lolit\0lonicer\0lon\305\274\0lordoz\0lornet\0"
    "lo\305\274\0lubern\0lucern\0lucyferaz\0lucyferyn\0lucyll\0ludolfin\0ludowizn\0"
    "luf\0luff\0lukarn\0luksogodzin\0luksosekund\0lukstorped\0lulecznic\0luliberyn\0"
    "lumenogodzin\0lumenosekund\0lumin\0luminofarb\0lumpiar\0lun\0lunet\0lunul\0"
    "lup\0lupanin\0lupinin\0lupinoz\0lupulin\0lustryn\0lutein\0luteolin\0"
    "luteoliz\0luteolizyn\0luteotropin\0lutowin\0lutrofor\0lutropin\0lwic\0lybr\0"
    "lycr\0macanin\0macaren\0maceb\0macew\0machin\0machinim\0machloj\0"
    "machlug\0machor\0macic\0macior\0macoch\0macumb\0maczet\0maczug\0"
    "mad\0mader\0madonn\0madrepor\0madres\0madziarszczyzn\0maest\0magent\0"
    "magier\0magistral\0magistratur\0maglar\0maglownic\0magm\0magnetopauz\0magnetop\305\202yt\0"
    "magnetosfer\0magne\305\233nic\0magnitol\0magnitud\0mahajan\0mahajug\0maizen\0majn\0"
    "majorant\0majusku\305\202\0makabr\0makagig\0makaren\0makat\0makiet\0makiwar\0"
    "makol\304\205gw\0makotr\0makowic\0makowin\0makrel\0makroanaliz\0makrocyklin\0makrodrobin\0"
    "makrofaun\0makroform\0makrogamet\0makrogenez\0makrokomend\0makromoleku\305\202\0makroparafin\0makrorze\305\272b\0"
    "makroskal\0makrospor\0makrosporogenez\0makrostruktur\0makrotekstur\0makrozmian\0maksispraw\0maksisp\303\263dnic\0"
    "maksur\0maksym\0makub\0makulatur\0makumb\0makutr\0malag\0malatur\0"
    "malein\0malign\0malin\0malinic\0malizn\0maltodekstryn\0maltoz\0malw\0"
    "mam\0mama\305\202yg\0mame\0mamme\0mamon\0mamuchn\0mamul\0mamun\0"
    "mandal\0mandap\0mandol\0mandolin\0mandor\0mandorl\0mandragor\0mang\0"
    "mangab\0manierczyn\0manihotoksyn\0manil\0mankal\0mann\0mannic\0mannoz\0"
    "manol\0mansard\0mantikor\0mantr\0mantrajan\0mantykor\0mantyl\0mantys\0"
    "manufaktur\0manzanill\0map\0maracuj\0marakuj\0marant\0marbell\0marcelin\0"
    "march\0marchwic\0mare\0maren\0margaryn\0margrabin\0marihuan\0marikultur\0"
    "marimb\0marin\0markizet\0marl\0marmolad\0marmozet\0marnizn\0marnot\0"
    "marsal\0marsarej\0marsrej\0marszaw\0marsza\305\202k\303\263wn\0marszcznic\0marszrut\0martwic\0"
    "martwot\0maruch\0marun\0marych\0marykin\0marynarczyn\0marynat\0marzan\0"
    "marzann\0marzyc\0marzymi\304\231t\0marz\305\202ot\0mar\305\274\0masakr\0mascar\0maselnic\0"
    "masielnic\0maskar\0maskarad\0maskot\0maskownic\0masor\0mastab\0mastygonem\0"
    "maszkar\0maszkarad\0masztowin\0maszyn\0maszynogodzin\0maszyn\303\263w\0matamat\0matanin\0"
    "matiol\0matm\0matolein\0matron\0matryc\0matryku\305\202\0matuchn\0matul\0"
    "maturn\0may\0mazanin\0mazd\0mazurszczyzn\0ma\305\202p\0ma\305\202pic\0ma\305\202\305\274owin\0"
    "ma\305\233lnic\0ma\305\272nic\0mbir\0mecenasic\0mechanofaktur\0median\0mediant\0medin\0"
    "medres\0meduz\0medycyn\0medyn\0megadyn\0megagwiazd\0megaimprez\0megareklam\0"
    "megaspor\0megastruktur\0megaton\0megawatogodzin\0megier\0megil\0megill\0mejospor\0"
    "mejoz\0melamin\0melanin\0melanom\0melanotrofin\0melanotropin\0melanoz\0melatonin\0"
    "melb\0melibioz\0melin\0meliniar\0melis\0melitoksyn\0melitoz\0melofars\0"
    "melope\0melopej\0melpomen\0meluzyn\0membran\0meml\0menad\0mend\0"
    "menippe\0mennic\0menopauz\0menor\0mens\0mensur\0mentolin\0menzul\0"
    "menzur\0mepakryn\0mereng\0merg\0meriv\0merkaptopuryn\0merl\0meromiozyn\0"
    "meron\0merul\0meryng\0mes\0mesalin\0meset\0mesjad\0meskalin\0"
    "mesod\0mess\0messalin\0met\0metaanaliz\0metabaz\0metabioz\0metabol\0"
    "metacyklin\0metafaz\0metafor\0metafraz\0metagenez\0metaliteratur\0metaloporfiryn\0metaloprotein\0"
    "metal\303\263w\0metamfetamin\0metamorfoz\0metanaliz\0metanoj\0metasekwoj\0metasfer\0metasomatoz\0"
    "metastaz\0metatez\0metax\0metempsychoz\0methemoglobin\0metionin\0metkownic\0metod\0"
    "metop\0metres\0metro\305\233wiec\0metylamin\0metyloamin\0metyloanilin\0metyloceluloz\0metyloksantyn\0"
    "metylomorfin\0mezenchym\0mezoderm\0mezofaun\0mezogle\0mezosfer\0mezostref\0mezoterm\0"
    "mezur\0mezuz\0mezzotint\0mezzotintograwiur\0mezzotynt\0mgielnic\0mg\305\202\0mg\305\202awic\0"
    "miar\0miarol\0miazdr\0miazg\0mia\305\274d\305\274yc\0micel\0michnikowszczyzn\0micr\0"
    "micw\0midisp\303\263dnic\0miecher\0miecielic\0miednic\0miedz\0miedzic\0mielin\0"
    "mielizn\0mielnic\0mielofibroz\0miero\305\274\0mierzej\0mierznic\0mierzw\0miesi\304\205cznic\0"
    "miesi\304\231cznic\0mieszanin\0mietlic\0mie\305\233cin\0migm\0migren\0migrenin\0mikas\0"
    "miki\305\274\0mikoplazm\0mikoryz\0mikotoksyn\0mikoz\0mikroanaliz\0mikroankiet\0mikroatmosfer\0"
    "mikrobiuret\0mikrocyst\0mikrocytoz\0mikrodzielnic\0mikroelektrod\0mikroelektroforez\0mikrofal\0mikrofaun\0"
    "mikrofaz\0mikrofibr\0mikrofibryl\0mikrofisz\0mikroflor\0mikroform\0mikrogamet\0mikrogrup\0"
    "mikrogum\0mikrohut\0mikrokart\0mikrokaset\0mikrokultur\0mikromaszyn\0mikrometod\0mikromoleku\305\202\0"
    "mikropartyku\305\202\0mikropipet\0mikroprac\0mikrorys\0mikrorze\305\272b\0mikrosatelit\0mikrosekund\0mikrosfer\0"
    "mikroskal\0mikrosond\0mikrospor\0mikrostruktur\0mikrotubul\0mikrowag\0miksameb\0mikstur\0"
    "mikw\0milbran\0milisekund\0milong\0mimans\0mimikr\0mimoz\0min\0"
    "minett\0minialoh\0miniankiet\0miniardyz\0miniatur\0minifontann\0miniform\0minikamer\0"
    "minimap\0minisp\303\263dnic\0ministrantur\0miniwie\305\274\0mini\303\263w\0minolt\0minorant\0minusku\305\202\0"
    "minut\0miodl\0miofibryl\0mioglobin\0miot\305\202\0mipor\0mirabel\0mirand\0"
    "mirind\0mirobalan\0mirr\0mirun\0mirung\0mis\0miscel\0misecznic\0"
    "misiur\0mistel\0miszim\0mitomycyn\0mitospor\0mitoz\0mitr\0mitraliez\0"
    "mitr\304\231g\0mizdr\0mizdrownic\0mi\304\205glin\0mi\304\205gw\0mi\304\231dlic\0mi\304\231dzyzmian\0mi\304\231kin\0"
    "mi\304\231t\0mleczar\0mlecznic\0mnemozyn\0mobul\0mocc\0mocnic\0mocznic\0"
    "modelin\0moden\0modlitw\0modrzewin\0modrzewnic\0mofet\0mogi\305\202\0mokrzyc\0"
    "moks\0moksz\0molas\0moleku\305\202\0molet\0molw\0mon\0monad\0"
    "mondamin\0monellin\0moner\0moness\0monet\0mongolszczyzn\0moniliaz\0monilioz\0"
    "monoaminoksylaz\0monocytoz\0monodiet\0monogenez\0monoide\0monokin\0monoklin\0monokultur\0"
    "mononukleoz\0monostrof\0monosylab\0monoz\0monster\0mopsic\0mor\0morbidezz\0"
    "morduchn\0mordul\0mord\304\231g\0moren\0moresc\0morfin\0morfogenez\0morfoz\0"
    "morisc\0morn\0morsic\0morszczyzn\0mortadel\0mortir\0morul\0morw\0"
    "morwownic\0moryn\0moskitier\0mospann\0mostownic\0mosze\0moszn\0motanin\0"
    "motogodzin\0motopiryn\0motopomp\0motoriksz\0motorol\0motylic\0mowein\0mox\0"
    "mozzarell\0mozzett\0mo\305\202odyc\0mo\305\274now\305\202adz\0mrzechlin\0mrze\305\274\0mrze\305\274n\0mr\303\263w\0"
    "mr\303\263wczelin\0msz\0mucowiscydoz\0mucyn\0mudr\0muf\0mufl\0mukopolisacharydoz\0"
    "mukoprotein\0mukowiscydoz\0mulatier\0muld\0mulet\0mulic\0mulin\0mulizn\0"
    "multipl\0multiwitamin\0munid\0muraw\0murchl\0murein\0muren\0murowanic\0"
    "muskardyn\0muskaryn\0muskulatur\0mussuran\0muszarab\0muszczelin\0muszl\0musztard\0"
    "musztr\0muszyc\0muszyn\0mutagenez\0mutr\0muwaszszah\0muz\0myc\0"
    "mycorrhiz\0mycorriz\0mydelnic\0mydlnic\0myg\305\202\0myjoz\0mykodermin\0mykostatyn\0"
    "mykotoksyn\0mykoz\0myksomatoz\0mykw\0myofibryll\0myom\0myrin\0myrobalan\0"
    "myrr\0my\305\233l\303\263w\0m\303\263wnic\0m\303\263zgownic\0m\304\205cznic\0m\304\205kl\0m\304\205tw\0m\304\231dlic\0"
    "m\304\231tw\0m\305\202odopolszczyzn\0m\305\202odzie\305\274\303\263w\0m\305\202otkownic\0m\305\202otowin\0m\305\202ynarz\303\263wn\0nabojnic\0naczep\0"
    "nadaw\0nadbor\0nadbrze\305\274yc\0nadbudow\0nadfortec\0nadgodzin\0nadkwasot\0nadlin\0"
    "nadobnic\0nadp\305\202at\0nadrodzin\0nadstaw\0nadstruktur\0nadtar\0nadtemperatur\0nadusznic\0"
    "nadwacht\0nadwag\0nadziej\0naft\0naftalin\0naftazaryn\0naftochinolin\0naftyloamin\0"
    "naginat\0nagolenic\0nagolennic\0nagrod\0nagrzewnic\0nair\0nakf\0nakryw\0"
    "nalep\0nale\305\272lin\0namiotnic\0namow\0namulizn\0namurnic\0nanosekund\0nanostruktur\0"
    "nap\0naparstnic\0napp\0napraw\0narad\0narecznic\0narkoanaliz\0narkotyn\0"
    "narkoz\0naro\305\274nic\0nartostrad\0narzutnic\0nasad\0nasp\0nastaw\0nastawnic\0"
    "natriurez\0natur\0navar\0naw\0nawag\0nawa\305\202nic\0nawiewnic\0nawikul\0"
    "nawrotnic\0nazw\0nefroz\0nekrobioz\0nekrocenoz\0nekroz\0nektaryn\0nelm\0"
    "nematodoz\0neoawangard\0neocardin\0neocenzur\0neoglikogenez\0neokomun\0neomycyn\0neonomenklatur\0"
    "neonowomow\0neopilin\0neoplazm\0neopsychoanaliz\0neospasmin\0neospazmin\0ner\0nerczyc\0"
    "nerecznic\0nereid\0nerp\0nerwic\0nesc\0netykiet\0neum\0neurofibryl\0"
    "neurogenez\0neurom\0neurospor\0neurotoksyn\0neuroz\0neurul\0neutrodyn\0neutropauz\0"
    "neutrosfer\0newroz\0ngan\0niacyn\0nial\0nibyb\305\202on\0nibydzierzb\0nibygwiazd\0"
    "nibyjagod\0nibymarchwic\0nibyust\0niby\305\202odyg\0nic\0nicielnic\0niebog\0niedoczulic\0"
    "niedodm\0niedokwasot\0niedol\0niedop\305\202at\0niedowag\0niedziel\0nied\305\272wiedzic\0nied\305\272wiedzin\0"
    "nieg\305\202adzic\0niemczyzn\0niemiar\0niemiecczyzn\0niemr\0niepogod\0nieprawd\0nieprzyczyn\0"
    "nierogacizn\0nierozwag\0nierz\304\205dnic\0nier\303\263wnowag\0niesztowic\0nies\305\202aw\0nieuwag\0niewiar\0"
    "niewiast\0niewiedz\0niewol\0niewygod\0niezgod\0niezwierz\304\231t\0nifedipin\0nifesim\0"
    "nigrozyn\0nikandr\0nikocjan\0nikotyn\0nimf\0nip\0nirwan\0nisz\0"
    "nitell\0nito\305\233rub\0nitragin\0nitroalizaryn\0nitroanilin\0nitroceluloz\0nitrogenaz\0nitrogliceryn\0"
    "nitroguanidyn\0nitroksylin\0nitrokultur\0nitroparafin\0nitropolitur\0nitroz\0niutonosekund\0niv\0"
    "nive\0niw\0niwelet\0nizin\0njaj\0nocnic\0nodoid\0nodul\0"
    "noez\0nog\0nogawic\0nolin\0nomenklatur\0nomogenez\0noosfer\0nor\0"
    "noradrenalin\0nord\0norm\0normogenez\0normogodzin\0norn\0nornic\0norymberszczyzn\0"
    "nosacizn\0nosemoz\0novellett\0nowalgin\0nowallin\0nowatorszczyzn\0nowel\0nowelet\0"
    "nowenn\0nowin\0nowizn\0nowokain\0nowomow\0nozemoz\0no\305\233nic\0no\305\274yn\0"
    "no\305\274\304\231t\0nubir\0nucz\0nudziar\0nuklein\0nukleogenez\0nukleoplazm\0nukleoprotein\0"
    "nukleosyntez\0nuncjatur\0nurs\0nutell\0nu\305\274yc\0nyg\0nys\0nyss\0"
    "nystatyn\0ny\305\274\0n\303\263\305\274yn\0n\303\263\305\274\304\231t\0n\304\231dz\0n\304\231dzot\0oaz\0obaw\0"
    "obci\304\205gar\0obczyzn\0obdasznic\0obejm\0obelg\0ober\305\274\0ober\305\274yn\0obiat\0"
    "obierz\0obierzyn\0obietnic\0oble\305\274\0oblin\0oblubienic\0obmow\0oboczyn\0"
    "obor\0obrad\0obron\0obrostnic\0obrotnic\0obro\305\274\0obsad\0obstaw\0"
    "obszczin\0obs\305\202ug\0obudow\0obwodnic\0obwolut\0ob\305\202aw\0ob\305\202omowszczyzn\0ob\305\202ud\0"
    "oceanid\0ocen\0ochot\0ochr\0ochran\0ochron\0ochronoz\0och\305\202od\0"
    "ociupin\0ocznic\0ocz\304\231t\0od\0odbojnic\0odbudow\0odbytnic\0oddymnic\0"
    "odezw\0odk\305\202adnic\0odleg\305\202ownic\0odle\305\274yn\0odm\0odmian\0odmiernic\0odmow\0"
    "odmrozin\0odmulin\0odnog\0odnow\0odno\305\274yc\0odparzelin\0odpraw\0odp\305\202at\0"
    "odr\0odraz\0odrobin\0odryn\0odsad\0odsadnic\0odstaw\0ods\305\202on\0"
    "odwag\0odysej\0odzysknic\0ofensyw\0ofert\0ofiar\0oficyn\0ofiklejd\0"
    "ogdoad\0ognich\0ogorzelin\0ogorzelizn\0ogo\305\204cz\0ogrodowizn\0ogrzyc\0og\305\202ad\0"
    "ohyd\0ojcowizn\0ojczyzn\0okapnic\0okar\0okaryn\0okeanid\0oklein\0"
    "okolnic\0okowit\0okr\0okras\0okruszyn\0okryjbid\0okryjbied\0okryw\0"
    "okr\304\231tnic\0okr\304\231\305\274nic\0oksybioz\0oksyceluloz\0oksydoreduktaz\0oksyfenizatyn\0oksyhemoglobin\0oksyterracyn\0"
    "oksytetracyklin\0oksytocyn\0oksytonez\0oksz\0oktod\0ok\305\202adzin\0olbor\0olch\0"
    "oleandomycyn\0oleandryn\0olefin\0olein\0oleomargaryn\0oleonaft\0oleo\305\274ywic\0olestr\0"
    "oligoz\0olimpiad\0oliw\0ologenez\0olsz\0olszyn\0omast\0omert\0"
    "omfale\0omosekund\0ondul\0ondyn\0onkogenez\0onkosfer\0onomatopej\0ontogenez\0"
    "oocyst\0oogenez\0ooplazm\0oosfer\0oospor\0opadzin\0opalenizn\0oparzelin\0"
    "oparzelizn\0opatrznic\0opl\304\205tw\0opon\0opornic\0opo\305\204cz\0opraw\0opricznin\0"
    "oprowadnic\0oprycznin\0oprz\304\231dnic\0opuchlin\0opuchlizn\0opuklin\0op\305\202at\0oran\305\274ad\0"
    "orbit\0orbitolin\0orcein\0orchestr\0orchide\0orcyn\0orczyc\0ord\0"
    "ordynatur\0oread\0orend\0orf\0organdyn\0organi\305\233cin\0organogenez\0organosfer\0"
    "organtyn\0organz\0organzyn\0oriflam\0orisz\0orkiestr\0orlic\0ornitofaun\0"
    "ornitoz\0ornityn\0orogenez\0orsein\0orszad\0ortez\0ortodrom\0ortogenez\0"
    "ortokinez\0ortostych\0orzach\0orzesznic\0orzeszyn\0osein\0osiczyn\0osin\0"
    "osi\304\231kl\0oskom\0oskomin\0osko\305\202\0osmoz\0osm\304\231t\0osnow\0osnuj\0"
    "osob\0osobodob\0osobogodzin\0ospielic\0ospob\305\202onic\0ossein\0ostajnic\0osteogenez\0"
    "osteoliz\0osteom\0osteoporoz\0osteoskleroz\0osteosyntez\0ostnic\0ostoj\0ostojnic\0"
    "ostrakoderm\0ostroj\0ostrud\0ostrzyc\0ostrzyn\0ostr\304\231\305\274nic\0ostr\304\231\305\274yn\0ostud\0"
    "ostw\0ostwic\0osuch\0oszukanic\0os\304\231dzielin\0os\304\231dzielizn\0os\305\202od\0os\305\202on\0"
    "otaw\0otoman\0otoskleroz\0otr\304\231tw\0otuch\0otulin\0owalnic\0owczyn\0"
    "owe\305\202nic\0owoalbumin\0owocnic\0owogenez\0owoglobulin\0owsic\0oxyterracyn\0ozdob\0"
    "ozen\0ozoj\0ozonosfer\0o\304\207m\0o\305\202owic\0o\305\202ownic\0o\305\233cic\0o\305\233cie\305\274nic\0"
    "o\305\233cie\305\274yn\0o\305\233lad\0o\305\233lic\0o\305\233lin\0o\305\233min\0o\305\233nie\305\274\0o\305\233wiat\0o\305\274ot\0"
    "o\305\274ygl\0o\305\274yn\0pabialgin\0pach\0pachnic\0pacholic\0pachwin\0paciaj\0"
    "pacific\0paciornic\0pacyf\0pacyn\0paczul\0paczyn\0padlin\0padm\0"
    "padmasan\0padovan\0padun\0paell\0paenul\0pagin\0pagod\0pai\305\274\0"
    "paj\0pajd\0pajdej\0pajet\0pajs\0pajz\0paj\304\231cznic\0paj\304\231czyn\0"
    "pakamer\0pakaran\0pakor\0palb\0paleotemperatur\0palestr\0palet\0palingenez\0"
    "palisad\0pall\0palmet\0palmier\0palmityn\0palownic\0paltocin\0pamp\0"
    "pancerzownic\0pand\0pandor\0pandurin\0panekl\0paneurop\0pang\0pangenez\0"
    "panichid\0panikar\0paniuchn\0pankreatyn\0pankreozymin\0pann\0pannic\0panor\0"
    "panoram\0pantalonad\0panter\0pantokain\0pantomim\0pantomin\0pantrop\0papach\0"
    "papain\0papainaz\0papaj\0papaweryn\0papie\305\274yc\0papl\0paplanin\0papranin\0"
    "paprzyc\0papusz\0papuzic\0parabaz\0parabioz\0parabol\0paracentez\0parachor\0"
    "parad\0paradentoz\0paradnic\0paradontoz\0paraekumen\0paraf\0parafiad\0parafia\305\204szczyzn\0"
    "parafimoz\0parafin\0parafraz\0paragenez\0paragryp\0parakodyn\0paralaks\0paralel\0"
    "paralips\0paraliteratur\0paramedycyn\0paramorfoz\0parand\305\274\0paranoj\0parantel\0parantez\0"
    "paraolimpiad\0paraparez\0parar\304\231dzin\0parasz\0parataks\0paratyreoidyn\0parazytofaun\0parcel\0"
    "parczelin\0pard\0pardun\0pardw\0parenchym\0parenchymul\0parenez\0parentel\0"
    "parentez\0parez\0parmakultur\0parnic\0parodontoz\0paroksytonez\0parownic\0parsun\0"
    "partanin\0partenogenez\0partit\0partyku\305\202\0partytur\0partyzan\0parwowiroz\0parzenic\0"
    "parzybrod\0parzyg\304\231b\0pasch\0pasierbic\0paskar\0passiflor\0past\0pastasciutt\0"
    "pastereloz\0pastorell\0pastownic\0pastw\0pastyl\0paszcz\0paten\0patogenez\0"
    "patryc\0pattal\0patyn\0pauz\0pawan\0pazuch\0pa\304\207kanin\0pa\305\202\0"
    "pa\305\202czych\0pa\305\202ub\0pa\305\204szczyzn\0pchlic\0pch\305\202\0pebryn\0pechblend\0pecyn\0"
    "pedogenez\0pedosfer\0pedyplen\0pekinekl\0peklowin\0pektyn\0pel\0pelagr\0"
    "pelamid\0pelargonidyn\0pelargonin\0pelikanic\0pelis\0pellikul\0pelomeduz\0pelotez\0"
    "pelt\0pelug\0penelop\0peneplen\0pentad\0pentazocyn\0pentod\0pentoz\0"
    "pentr\0penultim\0peperonat\0pepesz\0pepin\0pepinier\0pepit\0pepsyn\0"
    "peptydaz\0per\0perch\0perfokart\0pergol\0pericykloid\0periegez\0perilimf\0"
    "perill\0perkalin\0perkozic\0perkusjad\0peror\0persimon\0person\0perszczyzn\0"
    "pert\0perwityn\0peryblastul\0perychorez\0peryderm\0peryfraz\0perykop\0perylimf\0"
    "perystaz\0perzyn\0peset\0pesew\0petar\0petard\0petidyn\0petrogenez\0"
    "petydyn\0petynet\0pe\305\202zakowic\0pianogum\0pianol\0piasaw\0piasecznic\0piaskownic\0"
    "picaresc\0picz\0pid\305\274am\0piechot\0piecz\0pieczar\0pieg\305\274\0pieluch\0"
    "piel\304\231gnic\0pieniaw\0pieprznic\0pieprzyc\0pierwocin\0pierwszyzn\0pierzej\0pierzg\0"
    "pierzyn\0pier\305\233nic\0piestrzenic\0piet\0pietruch\0piez\0pigu\305\202\0pigw\0"
    "pigwic\0pikad\0pikaw\0pikieciar\0pikielhaub\0pikiet\0pikokaset\0pikosekund\0"
    "pikrotoksyn\0pikulin\0pilokarpin\0pimele\0pimpinell\0pinas\0pincet\0pind\0"
    "piniat\0piniol\0pinobanksyn\0pinocytoz\0pinol\0pioktanin\0piperazyn\0piperydyn\0"
    "piperyn\0pipet\0pipid\303\263w\0piraj\0piramid\0piranoz\0pirogenez\0pirokatechin\0"
    "piroksylin\0piroliz\0piropiktur\0piroplazm\0pirosfer\0pirydoksamin\0pirydoksyn\0pirydyn\0"
    "pirymidyn\0pisanin\0piscin\0piscyn\0pisuardes\0pisuardess\0piszcza\305\202\0pit\0"
    "pitaj\0pitang\0pitt\0piwnic\0pizd\0pizz\0pizzerin\0pi\304\205ch\0"
    "pi\304\231t\0pi\304\231\304\207dziesi\304\205tnic\0pi\305\202\0pi\305\202ecznic\0pi\305\202sudczyzn\0pi\305\274am\0placent\0plafonier\0"
    "plaj\0plajt\0plakiet\0plakoderm\0plam\0plamic\0planetoid\0planisfer\0"
    "plansz\0planul\0plastelin\0platform\0platyn\0playlist\0plazm\0plazmaferez\0"
    "plazmalemm\0plazmin\0plazmochin\0plazmoderm\0plazmodesm\0plazmodezm\0plazmodiofor\0plazmoliz\0"
    "pla\305\274\0plech\0plejad\0plektenchym\0plenic\0plerez\0plerom\0pleur\0"
    "pleuroz\0plew\0plic\0plicht\0plij\0plint\0plis\0plomb\0"
    "plombier\0plombownic\0plot\0plotkar\0pluch\0pluskw\0pluskwic\0plut\0"
    "plwocin\0pl\304\205sawic\0pl\304\205tanin\0pneum\0pneumatoliz\0pneumocystoz\0pneumocytoz\0pneumoliz\0"
    "pobia\305\202\0pobocznic\0pochw\0pochwa\305\202\0pochwic\0pochyb\0pociech\0poczwar\0"
    "podagr\0podbor\0podbudow\0podcentral\0podczaszyn\0poddennic\0poddzier\305\274aw\0poder\0"
    "podeszw\0podeszwic\0podgardlic\0podgromad\0podgrup\0podklas\0podkomorzyn\0podkor\0"
    "podkow\0podkultur\0podk\305\202adzin\0podlepczyc\0podmian\0podm\305\202od\0podniet\0podno\305\233nic\0"
    "podobizn\0pododmian\0podofilin\0podpraw\0podpuch\0podrobin\0podrodzin\0podrozjazdnic\0"
    "podrozjezdnic\0podr\303\263b\0podsiewnic\0podstaro\305\233cin\0podstolin\0podstopnic\0podstref\0podstron\0"
    "podstropnic\0podstruktur\0podstrunnic\0podsum\0podsuwnic\0poduch\0podust\0poduszczyn\0"
    "podwacht\0podwarstw\0podwod\0podzielnic\0pod\305\202og\0pod\305\202o\305\274nic\0pod\305\202u\305\274nic\0poen\0"
    "poetess\0pogaduch\0pogard\0pogod\0pogrzybnic\0pojkilocytoz\0pokl\304\205skw\0pokor\0"
    "pokryw\0pokrzyw\0pokrzywnic\0pokun\0pokus\0pokut\0pok\305\202adnic\0pok\305\202o\305\233nic\0"
    "polatuch\0polent\0polep\0polew\0poliamin\0poliaz\0polibud\0polienergid\0"
    "polier\0poligenez\0polihybryd\0polimeraz\0polioz\0politrop\0politur\0politurownic\0"
    "poliwitamin\0pollen\0polokain\0polopiryn\0polszczyzn\0pol\304\231dwic\0pomad\0pomarlic\0"
    "poma\305\233l\0pomb\0pomellit\0pomow\0pomp\0pompel\0pompoturbin\0pomst\0"
    "pomuchl\0ponsz\0pon\304\231t\0popelin\0popielnic\0popijaw\0popkultur\0popraw\0"
    "poprzecznic\0pop\305\202uczyn\0porad\0porcelan\0porci\304\231t\0porembic\0porfin\0porfiryn\0"
    "pornogwiazd\0pornokaset\0porobnic\0porocefaloz\0porostnic\0portcygarnic\0portcz\304\231t\0porut\0"
    "posad\0posiewnic\0posocznic\0pospornic\0poss\0postawangard\0postkomun\0postnomenklatur\0"
    "postur\0postyll\0posuch\0posuwnic\0poszw\0pos\304\231pnic\0pos\305\202ug\0potnic\0"
    "potylic\0pot\304\231g\0powag\0powie\305\233cin\0poz\0poziomic\0poziomnic\0pozytur\0"
    "poz\305\202ot\0po\305\202\0po\305\202abszczyzn\0po\305\202onin\0po\305\202owic\0po\305\202owizn\0po\305\233ciel\303\263w\0po\305\233mieciuch\0"
    "po\305\233wiat\0po\305\274og\0pracogodzin\0pracozabaw\0pradolin\0prad\305\274m\0praform\0pragwiazd\0"
    "prag\304\231b\0praindoeuropejszczyzn\0praistot\0prakaran\0prakor\0prakultur\0pralaj\0pralay\0"
    "pralegend\0pralin\0pralnic\0prama\305\202p\0pramiazg\0pran\0praojczyzn\0prapier\305\233cienic\0"
    "prapraprzyczyn\0prapremier\0praprzyczyn\0pras\0prasmo\305\202\0prasowalnic\0prasownic\0prastolic\0"
    "pras\305\202owia\305\204szczyzn\0praust\0prawd\0prawic\0prazjol\0pra\305\202atur\0pra\305\274uch\0preambu\305\202\0"
    "prebend\0precypityn\0predell\0prefektur\0pregunt\0prekataliz\0premis\0prenumerat\0"
    "preparand\0prepozytur\0prerogatyw\0presenilin\0presentat\0pretur\0prezentat\0prezerw\0"
    "prezerwatyw\0prezesur\0prezydentur\0prezydent\303\263wn\0prim\0primabalerin\0primadonn\0primanot\0"
    "primer\0primogenitur\0primul\0princess\0proantocyjanidyn\0proc\0procedur\0procur\0"
    "profaz\0profesor\303\263wn\0profesur\0proform\0progenez\0progenitur\0prognoz\0proinsulin\0"
    "prokain\0prokataleks\0prokatedr\0proklam\0prokliz\0prokur\0prokuratur\0prolaktyn\0"
    "prolamin\0prolin\0prolongat\0promenad\0promes\0prometazyn\0propagand\0proparoksytonez\0"
    "propepsyn\0properdyn\0propost\0prosfor\0proskur\0proskynez\0prosownic\0prostacyklin\0"
    "prostaglandyn\0prostat\0prostnic\0prostom\0prostot\0prostownic\0protamin\0protaz\0"
    "proteaz\0proteoliz\0protez\0protogenitur\0protogwiazd\0protoklaz\0protoliz\0protopektyn\0"
    "protoplanet\0protoplazm\0protoporcelan\0protoporfiryn\0protosfer\0protrombin\0protrombinaz\0prowadnic\0"
    "prowitamin\0proz\0prozenchym\0prozopopej\0pro\305\233b\0pro\305\233cizn\0prukw\0prunel\0"
    "prycz\0prymabaleryn\0prymul\0pryszczyc\0pryt\0prywaciar\0prywacizn\0prywat\0"
    "pryzm\0przebudow\0przecen\0przechwa\305\202\0przeciwdziedzin\0przeciwmin\0przeciwpar\0przeciwrakiet\0"
    "przeciwskarp\0przeciwwag\0przeciw\305\233rub\0przecznic\0przeczulic\0przedmow\0przedp\305\202at\0przegrod\0"
    "przejm\0przekopnic\0przekrw\0przekup\0przek\305\202adnic\0przelin\0przemarzlin\0przemian\0"
    "przemow\0przeorysz\0przepi\303\263rzyc\0przepon\0przepraw\0przepuklin\0przepustnic\0przep\304\231kl\0"
    "przeraz\0przerw\0przesad\0przestawnic\0przestrog\0przestroin\0przestrojn\0przestrzelin\0"
    "przesuwnic\0przeszkod\0przes\304\205czyn\0przes\305\202on\0przetain\0przetwornic\0przewag\0przewin\0"
    "przew\305\202od\0przeziernic\0prze\305\202adownic\0prze\305\202\304\205cznic\0prze\305\233cigl\0przybudow\0przybyszewszczyzn\0przyczepnic\0"
    "przyczyn\0przyduch\0przygan\0przygod\0przykos\0przykryw\0przyk\305\202adnic\0przylg\0"
    "przynokcic\0przyn\304\231t\0przypalenizn\0przypo\305\202udnic\0przypraw\0przypustnic\0przyrod\0przyrznic\0"
    "przysi\304\231g\0przystrugnic\0przysuwnic\0przyszw\0przys\305\202on\0przys\305\202ug\0przytarczyc\0przytulic\0"
    "przyusznic\0przywar\0przywrzyc\0przyzb\0przyz\304\231bic\0przy\305\202bic\0przy\305\233ciennic\0prz\304\205\305\233lic\0"
    "prz\304\205\305\233nic\0prz\304\231dz\0prz\304\231dzin\0prz\304\231\305\233lic\0pr\303\263b\0pr\303\263chnic\0pr\303\263\305\274nic\0pr\304\205dnic\0"
    "pr\304\205downic\0pr\304\231g\0pseudoafer\0pseudoanegdot\0pseudoelit\0pseudofaz\0pseudoide\0pseudokultur\0"
    "pseudomorfoz\0pseudonorm\0pseudoodwag\0pseudopostaw\0pseudorodzin\0pseudosfer\0pseudowiedz\0pseudozasad\0"
    "pseudo\305\274on\0psiadusz\0psiapar\0psiapsi\303\263\305\202\0psiar\0psic\0psin\0psot\0"
    "pstrokacizn\0psychedryn\0psychoanaliz\0psychodram\0psychoform\0psychogenez\0psychohigien\0psychokinez\0"
    "psychonerwic\0psychoneuroz\0psychoregu\305\202\0psychoz\0psychozabaw\0pszenic\0ptaszyn\0ptialin\0"
    "ptifur\0ptomain\0ptoz\0ptyalin\0puchlin\0pucolan\0pudernic\0pudlic\0"
    "pudret\0pud\305\272\0pukanin\0pulard\0pulcinell\0pulp\0pumel\0pun\0"
    "punc\0puncyn\0punksiar\0punktur\0punk\303\263wn\0pup\0pupin\0puran\0"
    "purchawic\0purg\0puromycyn\0purpur\0purpuryn\0puryn\0pust\0pustot\0"
    "puszcz\0puszt\0putrescyn\0puttanesc\0puzzolan\0pu\305\233cizn\0pychot\0pyknoz\0"
    "pyralgin\0pyrd\0pyretryn\0pyrokatechin\0pyronin\0pyszot\0pyt\0py\305\202kowic\0"
    "py\305\202kowin\0p\303\263\305\202\0p\303\263\305\202baszt\0p\303\263\305\202bramownic\0p\303\263\305\202brygad\0p\303\263\305\202burt\0p\303\263\305\202cykloram\0p\303\263\305\202dziewic\0"
    "p\303\263\305\202elips\0p\303\263\305\202figur\0p\303\263\305\202godzin\0p\303\263\305\202grup\0p\303\263\305\202jaw\0p\303\263\305\202kabin\0p\303\263\305\202kaponier\0p\303\263\305\202kluz\0"
    "p\303\263\305\202kolumn\0p\303\263\305\202kopu\305\202\0p\303\263\305\202koron\0p\303\263\305\202kul\0p\303\263\305\202kultur\0p\303\263\305\202litr\303\263w\0p\303\263\305\202mas\0p\303\263\305\202mg\305\202\0"
    "p\303\263\305\202mikroanaliz\0p\303\263\305\202mis\0p\303\263\305\202nut\0p\303\263\305\202obro\305\274\0p\303\263\305\202pauz\0p\303\263\305\202pokryw\0p\303\263\305\202porcelan\0p\303\263\305\202prawd\0"
    "p\303\263\305\202przyczep\0p\303\263\305\202p\304\231tl\0p\303\263\305\202p\305\202aszczyzn\0p\303\263\305\202rotund\0p\303\263\305\202rur\0p\303\263\305\202ryb\0p\303\263\305\202rynn\0p\303\263\305\202sfer\0"
    "p\303\263\305\202sierot\0p\303\263\305\202stop\0p\303\263\305\202suteren\0p\303\263\305\202suteryn\0p\303\263\305\202tajemnic\0p\303\263\305\202tusz\0p\303\263\305\202upraw\0p\303\263\305\202we\305\202n\0"
    "p\303\263\305\202zabaw\0p\303\263\305\202zbroj\0p\303\263\305\202zmian\0p\303\263\305\202\305\233lepot\0p\303\263\305\202\305\233rub\0p\303\263\305\202\305\274a\305\202ob\0p\304\205kl\0p\304\231cherznic\0"
    "p\304\231cherzyc\0p\304\231cin\0p\304\231czyn\0p\304\231paw\0p\304\231powin\0p\304\231set\0p\304\231tlic\0p\305\202ac\0"
    "p\305\202achcin\0p\305\202acht\0p\305\202anin\0p\305\202askl\0p\305\202askorze\305\272b\0p\305\202ast\0p\305\202aszczenic\0p\305\202aszczopeleryn\0"
    "p\305\202aszczowin\0p\305\202aszczyzn\0p\305\202atw\0p\305\202awic\0p\305\202awlin\0p\305\202awnic\0p\305\202azowin\0p\305\202azowizn\0"
    "p\305\202etw\0p\305\202etwin\0p\305\202och\0p\305\202ocic\0p\305\202omienic\0p\305\202omiennic\0p\305\202on\0p\305\202onic\0"
    "p\305\202oskurnic\0p\305\202oszczyc\0p\305\202ozownic\0p\305\202ucnic\0p\305\202ugobron\0p\305\202u\305\274yc\0p\305\202ycin\0p\305\202ycizn\0"
    "p\305\202yt\0p\305\202ytot\0p\305\202ywnic\0querel\0rabie\305\274\0rac\0rachic\0racic\0"
    "racicznic\0radiestez\0radiobusol\0radiodepesz\0radiodrom\0radiogwiazd\0radiokabin\0radiol\0"
    "radioliz\0radionowel\0radiosond\0radlic\0radlin\0radoch\0radul\0raf\0"
    "rafinad\0rafinoz\0rafl\0rag\0rahl\0rajszyn\0rajtszul\0rajz\0"
    "rakiet\0rakietotorped\0rakij\0rambl\0ramnoz\0ramot\0ramownic\0ramp\0"
    "rang\0rapet\0rapidyn\0rasogenez\0rat\0rath\0ratonnad\0ratyn\0"
    "raud\0raufaz\0rawanahast\0razur\0rdestnic\0rdz\0rdzennic\0reagin\0"
    "rebuch\0recept\0receptur\0reconquist\0recydyw\0red\0redlic\0redlin\0"
    "redow\0redut\0reflin\0regentur\0regestratur\0registratur\0reglet\0regu\305\202\0"
    "reichswer\0rejentur\0rejterad\0rejz\0rekamier\0rekompensat\0rekonkwist\0rekontr\0"
    "rekuz\0remizo\305\233wietlic\0remor\0remulad\0renet\0reng\0reniferzyc\0renill\0"
    "renin\0renklod\0rennin\0rent\0reobaz\0repet\0repremier\0reprymend\0"
    "repryz\0resolwent\0respublic\0restenoz\0resting\0restryktaz\0resyntez\0reszt\0"
    "reticell\0retinoblastom\0retinospor\0retort\0retrospektyw\0retsin\0retzin\0rew\0"
    "rewerend\0reweryn\0rewizyt\0rewolt\0rewymian\0rezed\0rezerpin\0rezerw\0"
    "rezorcyn\0rezydentur\0rhinosclerom\0ricott\0riduliz\0riksz\0rioj\0ripost\0"
    "riszt\0riusz\0riwier\0rizosfer\0robinsonad\0robocizn\0roboczogodzin\0robotnikogodzin\0"
    "robust\0roche\0rocznic\0rodamin\0rodanin\0rodomontad\0rodopsyn\0rodzin\0"
    "rogacizn\0rogatnic\0rogowizn\0rogownic\0rogozin\0rogo\305\274\0rogo\305\274yn\0rohatyn\0"
    "rojnic\0rokad\0rokicin\0rokiett\0rokit\0rol\0rolad\0rolet\0"
    "rolwag\0romanc\0romanz\0roma\305\204szczyzn\0rombic\0rondomycyn\0rop\0ropnic\0"
    "ropowic\0ropuch\0ros\0roseol\0rosplenic\0rosyjszczyzn\0roszad\0rotacznic\0"
    "rotanin\0rotograwiur\0rotund\0rotu\305\202\0rowerostrad\0rozanilin\0rozbudow\0rozci\304\231\305\274\0"
    "rozdarlin\0rozdzielnic\0rozedm\0rozet\0rozgwiazd\0rozmno\305\274\0rozmow\0rozmownic\0"
    "rozm\303\263wnic\0rozpadlin\0rozpadnic\0rozpierduch\0rozplenic\0rozpornic\0rozpraw\0rozpust\0"
    "rozrabiar\0rozr\303\263b\0rozr\303\263\305\274\0rozsad\0rozsoch\0rozwag\0rozwalin\0ro\305\233lin\0"
    "ro\305\233l\304\231\305\274\0rt\304\231cic\0ruad\0rubasznic\0rubeb\0rubell\0rubrycel\0ruccol\0"
    "ruchawic\0rud\0ruder\0ruf\0rufnic\0ruj\0rukol\0rulad\0"
    "rulet\0rumelpikiet\0rund\0ruptur\0rur\0rurecznic\0rurkownic\0ruszczyzn\0"
    "rusznic\0rusztowin\0rut\0rutwic\0rutyn\0rutyniar\0rutynoz\0ru\305\202\0"
    "ryb\0ryboflawin\0rybonukleaz\0ryboterm\0ryboz\0rybuloz\0rycin\0rycyn\0"
    "rycynin\0ryfl\0ryksz\0rymes\0rynn\0rynnic\0rysic\0rywu\305\202\0"
    "ryzoderm\0ryzofor\0ryzogenez\0ryzoktonioz\0ryzosfer\0rzadzizn\0rzepich\0rzepnic\0"
    "rze\305\272b\0rze\305\274uch\0rz\304\205pic\0rz\304\231s\0rz\304\231sistkowic\0r\303\263wnic\0r\303\263wnin\0r\303\263wnowag\0"
    "r\303\263\305\274d\305\274yc\0r\303\263\305\274nic\0r\303\263\305\274nielic\0r\303\263\305\274yc\0r\304\205balnic\0r\304\205banin\0r\304\205czuchn\0r\304\205czyn\0"
    "r\304\205cz\304\231t\0r\304\231dzin\0r\304\231kawic\0sacharaz\0sacharoz\0sacharyn\0sadyb\0safranin\0"
    "sagownic\0sajr\0sakl\0sakr\0sakulin\0sakur\0sakw\0salangan\0"
    "saletr\0salicyn\0salin\0salipiryn\0salisbur\0salmin\0salmonell\0salmonelloz\0"
    "salop\0salw\0sambuc\0samic\0samoanaliz\0samoaprobat\0samocenzur\0samochodzin\0"
    "samodyscyplin\0samokontrol\0samoobron\0samoobs\305\202ug\0samoocen\0samoodnow\0samoofiar\0samopogard\0"
    "samoprzemian\0samoprz\304\205\305\233nic\0samopsz\0samoreklam\0samosp\305\202at\0samowiedz\0samowol\0samozag\305\202ad\0"
    "samsar\0samur\0sangh\0sangwin\0sanhit\0sankhj\0sann\0sansar\0"
    "sansewier\0santalin\0santolin\0santonin\0sapodill\0saponin\0sapot\0saraband\0"
    "saradel\0sardan\0sardel\0sardyn\0sarind\0saris\0sariss\0sarkoidoz\0"
    "sarkolemm\0sarkom\0sarkomycyn\0sarkoplazm\0sarn\0sarnin\0sarsaparyl\0satjagrah\0"
    "satyn\0saun\0sawann\0sa\305\202at\0scen\0sched\0schistosomatoz\0schiz\0"
    "schizm\0schol\0scjen\0scordatur\0scyfomeduz\0sczepin\0sefir\0segedill\0"
    "seguidill\0sejsz\0sekardyn\0sekatur\0sekreter\0sekretyn\0seksafer\0seksbomb\0"
    "seksmod\0seksofert\0sekspras\0sekst\0sekstol\0sekstyn\0sekund\0sekundogenitur\0"
    "sekwoj\0selektod\0selw\0semioz\0semolin\0sempitern\0seps\0septym\0"
    "septymol\0sepultur\0seradel\0serenad\0seriol\0sernic\0serotonin\0serpul\0"
    "serwet\0serycyn\0seryn\0ser\305\274\0sestyn\0setuchn\0sfer\0sferoid\0"
    "sfingomielin\0sfingozyn\0sfor\0shaorm\0shoarm\0shum\0sialm\0siar\0"
    "siat\0siatkowic\0siatkowico\305\233r\303\263db\305\202onkowic\0sibutramin\0sichraw\0sicilian\0sieciowic\0siedzib\0"
    "siejb\0siekanin\0siekier\0siekiernic\0sielaw\0sienn\0siermi\304\231g\0sierot\0"
    "sierpnic\0sierr\0siewnic\0siewrug\0sifem\0sigm\0sigmamycyn\0signorin\0"
    "sikhar\0siklaw\0siklawic\0siks\0silikoz\0silpasiastr\0sim\0simc\0"
    "sinfoniett\0sinizn\0sinusoid\0sinu\305\233nic\0sior\0siostr\0siostrzenic\0siostrzyc\0"
    "sirot\0situl\0sitw\0siucht\0siurpryz\0siwizn\0si\304\205panin\0si\304\205pawic\0"
    "sjen\0sjest\0skabioz\0skal\0skalic\0skamielin\0skamienielin\0skarbon\0"
    "skarg\0skarpet\0ska\305\202\0skib\0skiner\0sklein\0sklepiczyn\0sklepikar\0"
    "sklerenchym\0sklerom\0skleroprotein\0skleroz\0skoblic\0skod\0skolioz\0skopolamin\0"
    "skopowin\0skordatur\0skorpen\0skorpin\0skorzoner\0skow\0sko\305\233nic\0skrobanin\0"
    "skrobiawic\0skrofuloz\0skroplin\0skruch\0skrzeplin\0skrzydlic\0skrzydlin\0skrzyd\305\202op\305\202etw\0"
    "skrzyniopalet\0skr\304\231tnic\0sku\0skublic\0skuch\0sku\305\202\0skwadr\0sk\303\263r\0"
    "sk\303\263rgum\0sk\303\263rogum\0sk\304\205piar\0sk\304\205pic\0sk\305\202adnic\0smagl\0smalt\0sma\305\274enin\0"
    "smect\0smoczyc\0smorodin\0smorodyn\0smotraw\0smo\305\202\0smreczyn\0smuklic\0"
    "smukw\0smut\0smu\305\274yn\0sm\304\231tnic\0snigg\0sn\304\231bic\0sobot\0soch\0"
    "socjet\0socjoanaliz\0socjodram\0socjomedycyn\0soczew\0soczewic\0sof\0soj\0"
    "sokolic\0sokor\0solanin\0solidaryc\0solun\0solwentnaft\0solwoliz\0sol\303\263w\0"
    "somatotropin\0sonat\0sonatin\0sondolin\0soneril\0sonotrod\0soplic\0sorboz\0"
    "sordyn\0sortownic\0sorzych\0sosn\0sotad\0so\305\202tys\303\263wn\0so\305\233nic\0so\305\233nin\0"
    "spadzizn\0spalenizn\0sparcet\0sparganoz\0spartakiad\0spartein\0sparzelizn\0specgrup\0"
    "specustaw\0speleofaun\0speleoflor\0spelun\0sperand\0sperm\0spermatocytogenez\0spermatogenez\0"
    "spermatyd\0spermidyn\0spermin\0spermiogenez\0spiekot\0spiral\0spiramycyn\0spire\0"
    "spirul\0spirulin\0splej\0spluw\0spoin\0spon\0spongin\0spongioz\0"
    "sporocyst\0sporogenez\0sporomorf\0spraw\0spryciar\0spryciul\0sprz\304\231\305\274nic\0sprz\304\231\305\274yc\0"
    "spr\304\231\305\274yc\0spr\304\231\305\274yn\0spr\304\231\305\274ynic\0spuchlizn\0spustnic\0spu\305\233cizn\0spy\305\274\0sp\303\263dniczyn\0"
    "sp\303\263\305\202\0sp\304\205gnic\0sp\305\202at\0sp\305\202onkownic\0srajd\0srajta\305\233m\0srebrzyc\0sromot\0"
    "ssaw\0stabilidyn\0stachioz\0stacjonat\0stadnin\0stalic\0stalinowszczyzn\0stall\0"
    "stalnic\0stalug\0stamin\0stampil\0stanc\0stanhope\0stanic\0stanz\0"
    "starocerkiewszczyzn\0staromow\0staropolszczyzn\0staroruszczyzn\0staros\305\202owia\305\204szczyzn\0staro\305\233cin\0staro\305\233wiecczyzn\0starszyzn\0"
    "startmaszyn\0starzyzn\0statocyst\0statu\0statur\0statyn\0stearyn\0stel\0"
    "stelwag\0stemm\0steng\0stenoz\0stenwant\0sterburt\0sterczyn\0stereoblastul\0"
    "sterownic\0stert\0sterygm\0steryn\0stew\0stewardes\0stewardess\0stigm\0"
    "sto\0stodo\305\202\0stok\305\202os\0stolarszczyzn\0stolic\0stonog\0stopnic\0stor\0"
    "storczyc\0stosin\0sto\305\274yn\0strac\0stracciatell\0straciatell\0strad\0stratosfer\0"
    "straw\0stref\0streptolizyn\0streptomycyn\0strobil\0strof\0strofantyn\0strofoid\0"
    "strom\0stromatopor\0stromizn\0stron\0stronic\0stropnic\0strugnic\0struktur\0"
    "strum\0strumienic\0strun\0strusin\0strychnin\0stryjn\0stryktur\0strzebl\0"
    "strzech\0strzechw\0strzelanin\0strzelb\0strzelnic\0strzyg\0str\304\205g\0str\304\231tw\0"
    "studnic\0studzienin\0stukanin\0stup\0stupin\0stu\305\202\0styp\0st\303\263w\0"
    "st\304\231chlizn\0st\304\231pic\0st\305\202uczyn\0subarend\0subdominant\0subdyscyplin\0subekumen\0suberyn\0"
    "subkultur\0submediant\0subtylin\0sufat\0suit\0sukienczyn\0sukman\0sukmanczyn\0"
    "sukraloz\0sulfadiazyn\0sulfaguanidyn\0sulic\0summ\0sunn\0superafer\0superat\0"
    "superawangard\0superbenzyn\0superbomb\0supercen\0superdywidend\0superdziewczyn\0superelit\0superfortec\0"
    "superglin\0supergromad\0supergrup\0supergwiazd\0superg\305\202upot\0superheterodyn\0superkarier\0superkontrol\0"
    "superlig\0supermoleku\305\202\0superm\304\231\305\274czyzn\0supernagrod\0superpot\304\231g\0superrakiet\0superstrad\0supertomasyn\0"
    "superustaw\0superzabaw\0supr\0supraport\0suprarenin\0sur\0suramin\0surdyn\0"
    "surm\0surowic\0surowizn\0sutann\0suteren\0suteryn\0sutr\0suwnic\0"
    "swach\0swad\0swad\305\272b\0swawol\0swojszczyzn\0sybill\0syfonostel\0sygnatur\0"
    "sykatyw\0sylab\0sylfid\0sylikoz\0sylleps\0sylw\0sylwet\0symar\0"
    "symbioz\0symfiz\0sympatyn\0symplegm\0synagog\0synaps\0synchondroz\0synderez\0"
    "syndesmoz\0synekdoch\0synekliz\0synekur\0synerez\0synergid\0syngenez\0synklin\0"
    "synkop\0synkrez\0synogarlic\0synops\0synorogenez\0synostoz\0synowic\0syntagm\0"
    "syntaks\0synterez\0syntetaz\0syntez\0syntin\0syntofolin\0syntonin\0synuchn\0"
    "syring\0syryng\0syt\0szablic\0szabot\0szachownic\0szaf\0szag\0"
    "szahad\0szaj\0szajb\0szajz\0szakl\0szaland\0szalup\0szam\0"
    "szamotanin\0szant\0szantrap\0szarad\0szara\305\204cz\0szarf\0szarfmec\0szarmez\0"
    "szarot\0szarpanin\0szarpistrun\0szarsz\0szartrez\0szarug\0szarzyzn\0szar\305\274\0"
    "szatkownic\0szatr\0sza\305\202amaj\0szczap\0szczeblin\0szczecin\0szczekanin\0szczelin\0"
    "szczen\0szczeniar\0szczerb\0szczerbin\0szczerklin\0szczerz\0szczerzyc\0szcze\305\274uj\0"
    "szczodrzenic\0szczot\0szczotecznic\0szczotlich\0szczurzyc\0szczyglic\0szczypaw\0szczypawic\0"
    "szczypt\0szczytnic\0szcz\304\231\305\233ciar\0szechin\0szefic\0szefler\0szelestnic\0szenil\0"
    "szeptanin\0szerchl\0szerpentyn\0szerzyzn\0szewc\303\263wn\0szimoz\0szisz\0szkandel\0"
    "szkap\0szkapin\0szkarad\0szkaradnic\0szkarlatyn\0szkar\305\202acic\0szkar\305\202atnic\0szkatu\305\202\0"
    "szklanic\0szklenic\0szklic\0szko\305\202\0szkut\0szl\0szlachetczyzn\0szlacht\0"
    "szlachtaw\0szlafmyc\0szlaj\0szlang\0szlar\0szlej\0szlicht\0szlichtad\0"
    "szlumberger\0szmaciar\0szmir\0sznel\0szopeniad\0szpachl\0szpad\0szpadryn\0"
    "szpar\0szperanin\0szpetot\0szpicrut\0szpilecznic\0szpryc\0szpul\0szram\0"
    "sztablatur\0sztachet\0sztafet\0sztaglin\0sztam\0sztamajz\0sztamp\0sztanc\0"
    "sztang\0sztelwag\0sztetyn\0sztokad\0sztormlin\0sztub\0sztufad\0sztukatur\0"
    "szturmowszczyzn\0sztyc\0szub\0szubienic\0szufat\0szuflad\0szukanin\0szycht\0"
    "szyder\0szydlic\0szyfkart\0szyfonier\0szyj\0szyks\0szympansic\0szypszyn\0"
    "szypu\305\202\0szyszkojagod\0s\304\205gw\0s\304\205\305\274yc\0s\304\231czyn\0s\304\231dzielin\0s\304\231dzielizn\0s\304\231dzin\0"
    "s\304\231kowin\0s\304\231pot\0s\305\202abizn\0s\305\202abnic\0s\305\202aw\0s\305\202obod\0s\305\202ocz\0s\305\202oduch\0"
    "s\305\202om\0s\305\202onaw\0s\305\202onecznic\0s\305\202onic\0s\305\202onin\0s\305\202oniowacizn\0s\305\202owacczyzn\0s\305\202owia\305\204szczyzn\0"
    "s\305\202uchalnic\0s\305\202upic\0s\305\202u\305\274b\0tabakier\0tabbul\0tabel\0tabl\0tablatur\0"
    "tabul\0tabulatur\0tacht\0tachykinin\0tacum\0taf\0tafl\0taft\0"
    "tajg\0tajstr\0taj\304\231\305\274\0takiet\0talasoid\0tamandu\0tamaryn\0tamg\0"
    "tamponad\0tanalbin\0tanatocenoz\0tanatoz\0tancbud\0tandeciar\0tandet\0tangensoid\0"
    "tanin\0tanioch\0tanizn\0tantiem\0tantr\0tantrajan\0tapeciar\0taradam\0"
    "taramasalat\0taramosalat\0tarantel\0tarantell\0tarantul\0tara\305\233nic\0tarcic\0tarcz\0"
    "tarczyc\0targowic\0tarlic\0tarnin\0tarpolin\0tart\0tartrazyn\0taryf\0"
    "tasiemczyc\0tasiemnic\0taspin\0tasz\0tatarszczyzn\0tatr\0tatuownic\0tat\305\202\0"
    "tauryn\0tautochron\0tavrij\0tawern\0tawlin\0tawu\305\202\0ta\305\233m\0ta\305\233mownic\0"
    "tchawic\0tebain\0technokultur\0technoparad\0technosfer\0technostruktur\0teczyn\0tefil\0"
    "teid\0tein\0tekstr\0tekstur\0tekszl\0tektogenez\0tektonosfer\0tektosfer\0"
    "tektur\0tekturnic\0tek\305\233cin\0teleanaliz\0telegazet\0telegr\0telekamer\0telekart\0"
    "telekinez\0telekontrol\0telemedycyn\0telenapraw\0telenowel\0teleprac\0telepremier\0teleprognoz\0"
    "teleradiol\0telesond\0telewizjad\0telofaz\0telomeraz\0temid\0temper\0temperatur\0"
    "tempr\0tempur\0teneryf\0tentakul\0tenut\0teobromin\0teodyce\0teofilin\0"
    "tequil\0terakot\0teras\0teratom\0tercdecym\0tercjar\0terckwart\0tercyn\0"
    "terlic\0termitier\0termityn\0termobarokomor\0termoelektrod\0termoelektroliz\0termoizoplet\0termokatod\0"
    "termoklin\0termokontrol\0termoliz\0termomorfoz\0termopar\0termopresur\0termopunktur\0termosfer\0"
    "termowag\0terpentyn\0terramycyn\0terroscen\0tersyn\0teryn\0tesl\0tesser\0"
    "tessitur\0tessytur\0teter\0tetr\0tetracyklin\0tetrahymen\0tetrajodotyronin\0tetralin\0"
    "tetramorf\0tetrod\0tetroz\0teuto\305\204szczyzn\0tez\0them\0therawad\0thet\0"
    "tiamin\0tiar\0tigmomorfoz\0tigr\0tinktur\0tint\0tiurm\0tiurniur\0"
    "tkalnic\0tkanin\0tmez\0toalet\0toccat\0toccatin\0toczenic\0tofan\0"
    "tog\0toin\0toj\0tokonom\0toksoplazm\0toksoplazmoz\0toksykoz\0toksyn\0"
    "tomasyn\0tomatyn\0tonadill\0tonf\0tong\0tonomil\0tonsur\0topielic\0"
    "topielnic\0topnic\0topol\0topolin\0topwant\0toran\0torb\0torebnic\0"
    "torkretnic\0torlenobawe\305\202n\0tormentill\0torownic\0torrej\0torsad\0tortill\0tortownic\0"
    "toshib\0tostownic\0towia\305\204szczyzn\0towotnic\0toyot\0to\305\202pyg\0tracheid\0trachom\0"
    "tracznic\0tragifars\0traktrys\0traktur\0trambambul\0tramontan\0trampolin\0transaminaz\0"
    "transawangard\0transducyn\0transenn\0transferaz\0transferyn\0transformat\0transkryptaz\0transz\0"
    "transzej\0trat\0tratw\0traum\0trawin\0trawnic\0trehaloz\0trematod\0"
    "trembit\0treonin\0treponem\0treponematoz\0tres\0tresur\0triad\0trifor\0"
    "trigonell\0trijodotyronin\0triod\0triol\0trioz\0trirem\0troch\0trochofor\0"
    "trochoid\0trofoplazm\0trombin\0trombit\0trombokinaz\0tromboplastyn\0trombopoez\0tromp\0"
    "tropakokain\0tropin\0troponin\0tropopauz\0troposfer\0troszczyn\0trucizn\0trufl\0"
    "trukw\0trumn\0trumnic\0truszczelin\0trwog\0trybad\0trybul\0trybu\305\202\0"
    "trychin\0trychinelloz\0trychinoz\0trychocefaloz\0trychocyst\0trychomonadoz\0trychomycyn\0trycyn\0"
    "tryfor\0tryhubic\0trykotyn\0trypaflawin\0trypanosomatoz\0trypl\0trypoflawin\0trypsyn\0"
    "tryptamin\0tryrem\0trytonic\0tryzn\0trzaskawic\0trzcin\0trzcinopalm\0trzebnic\0"
    "trzebul\0trzemch\0trzepanin\0trzepl\0trzewiczyn\0trze\305\233nic\0trzmielin\0trzod\0"
    "trz\304\205\305\233nic\0trz\304\231sawic\0trz\304\231sidup\0trz\304\231\305\233lic\0tr\303\263j\0tr\303\263jc\0tr\303\263jczyn\0tr\303\263jformu\305\202\0"
    "tr\303\263jnic\0tr\303\263jnitroceluloz\0tr\303\263jugod\0tr\303\263jw\305\202adz\0tr\304\205b\0tr\304\231twic\0tr\304\231zl\0tsub\0"
    "tsug\0tsukuhar\0tualet\0tuatar\0tuberkulin\0tuberkuloz\0tuberoz\0tubmaryn\0"
    "tubokuraryn\0tuj\0tulej\0tumb\0tundr\0tunicel\0tunicell\0tupanin\0"
    "tupeciar\0turacyn\0turakowerdyn\0turbin\0turbinopomp\0turbodmuchaw\0turbopomp\0turbopr\304\205dnic\0"
    "turczyzn\0turecczyzn\0turkiez\0turlupinad\0turm\0turnic\0turniur\0turyl\0"
    "turzyc\0tuss\0tut\0tutel\0twardzic\0twardzin\0twardzizn\0twierdz\0"
    "twornic\0tyczkowin\0tygrysic\0tykw\0tyld\0tylnic\0tyloz\0tymidyn\0"
    "tymin\0tymozyn\0tynkownic\0tynktur\0typogenez\0tyrad\0tyramin\0tyreoglobulin\0"
    "tyreotropin\0tyrocydyn\0tyroksyn\0tyrolszczyzn\0tyrozyn\0tyrozynaz\0tytanid\0tytonier\0"
    "tytulatur\0tyzan\0t\304\231chlizn\0t\304\231cz\0t\304\231pizn\0t\304\231pot\0t\304\231sknic\0t\304\231sknot\0"
    "t\304\231tnic\0t\304\231\305\274yzn\0t\305\202ucznic\0t\305\202umic\0uabain\0ubo\305\274yzn\0uchwa\305\202\0uciech\0"
    "uczennic\0uczt\0udnic\0uhl\0ujm\0ukambin\0uklej\0uklejnic\0"
    "uko\305\233nic\0ukrai\305\204szczyzn\0uk\304\231\305\233l\0ulen\0ulew\0ulg\0ulic\0ulmin\0"
    "ultim\0ultralewic\0ultramaryn\0ultrametagenez\0ultramikrometod\0ultraporcelan\0ultraprawic\0ultrasim\0"
    "ultrastruktur\0ultraultramikrometod\0ulubienic\0ulw\0umband\0umbr\0umbrel\0umm\0"
    "uncja\305\202\0undecym\0undyn\0univir\0uniwersjad\0upaniszad\0upiorzyc\0upraw\0"
    "uranin\0ureaz\0uredospor\0uren\0ureogenez\0urn\0urobilin\0urocyjanin\0"
    "urod\0uroerytryn\0urofein\0urofuscyn\0urofuskohematyn\0uroglancyn\0urohematoporfiryn\0urohematyn\0"
    "urohipertensyn\0urokinaz\0uroksantyn\0uromelanin\0uronolaktonaz\0uropepsyn\0uroporfiryn\0uropteryn\0"
    "urorozein\0urorrhoe\0urorubin\0urorubrohematyn\0urospektryn\0urotoksyn\0urotropin\0urt\0"
    "urydylilotransferaz\0urydyn\0urydynodwufosfogalaktoz\0urydynodwufosfoglukoz\0uryn\0ustaw\0usznic\0uszyc\0"
    "us\305\202ug\0ut\0uterowerdyn\0utrat\0uwag\0uwertur\0uz\0uzd\0"
    "u\305\202ud\0u\305\272dzienic\0vagin\0valone\0valpolicell\0vectr\0vedett\0veget\0"
    "vendett\0vent\0viagr\0vilcacor\0villanell\0villanesc\0villot\0virg\0"
    "vitar\0vliselin\0volkslist\0wachlic\0wacht\0wad\305\272rajan\0wad\305\274rajan\0wafelnic\0"
    "wag\0wagin\0wagotonin\0wajch\0wajgel\0wakcyn\0wakond\0wakuol\0"
    "walcowin\0walerian\0walid\0walin\0waliz\0wallot\0waluciar\0walut\0"
    "wampirzyc\0wand\0wande\0wang\0wanilin\0wann\0want\0wapnic\0"
    "warcabnic\0ward\304\231g\0warg\0warkocznic\0warn\0warroatoz\0warroz\0warstw\0"
    "warstwic\0warstwownic\0warszaw\0wart\0warug\0warw\0warzech\0warzuch\0"
    "warz\304\231ch\0waserwag\0watah\0watalin\0watogodzin\0watolin\0watosekund\0watr\0"
    "waz\0wazelin\0wazeliniar\0wazopresyn\0wa\304\207pann\0wa\305\202kownic\0wa\305\202\304\231sowszczyzn\0wdow\0"
    "wedant\0wedet\0wedut\0weget\0wekamin\0wekier\0welodyn\0welutyn\0"
    "welwetin\0wen\0wendet\0wendett\0went\0werand\0weratryn\0weratyn\0"
    "werben\0werbenalin\0werdiur\0werticylioz\0wertycylioz\0werw\0werwen\0weso\305\202uch\0"
    "wetul\0we\305\202n\0we\305\202nic\0wiagr\0wiar\0wiat\0wiatrownic\0wibramycyn\0"
    "wibrioz\0wiceprezesur\0wiceprezydentur\0wichur\0wicin\0widelnic\0widend\0wideogr\0"
    "wideokamer\0wideokaset\0wideopoczt\0wideop\305\202yt\0wideozabaw\0widet\0widlic\0wiechlin\0"
    "wieczernic\0wieczerz\0wieczornic\0wiedz\0wied\305\272m\0wiej\0wielb\305\202\304\205dzic\0wielibrz\0"
    "wielkoruszczyzn\0wieloamin\0wielodro\305\274nic\0wielorybic\0wieprzowin\0wierzb\0wierzbin\0wierzbownic\0"
    "wierzchowin\0wieszczb\0wieszczyc\0wietlic\0wietrzelin\0wie\305\233niar\0wie\305\274\0wie\305\274yc\0"
    "wign\0wihar\0wiklin\0wilczyc\0wildamor\0wiled\305\274iatur\0wilegiatur\0wilg\0"
    "will\0wil\305\274yn\0wimperg\0wincerad\0wind\0windug\0winiet\0winnic\0"
    "wioch\0wiochn\0wiol\0wiolaksantyn\0wiolonczel\0wiomycyn\0wiorst\0wiosn\0"
    "wioszczyn\0wirownic\0wiroz\0wiscyn\0wiskacz\0wiskoz\0wiskozyn\0wistr\0"
    "witamin\0witasteryn\0witelin\0witryn\0witw\0wiwend\0wiwer\0wiz\0"
    "wizur\0wizyt\0wi\303\263rownic\0wi\304\205ch\0wi\304\231\305\272b\0wi\305\233nio\305\233liw\0wkl\304\231s\305\202orze\305\272b\0wkolejnic\0"
    "wlewnic\0wob\305\202\0wodnic\0wojewodzin\0wojn\0wojnic\0wokaliz\0wokand\0"
    "wolatuch\0wolier\0wolin\0wolnizn\0woltosekund\0wolut\0wolutyn\0wonnic\0"
    "worecznic\0wored\0workownic\0woskopalm\0woskowin\0woskownic\0woszcz\0woszczyn\0"
    "woszczyzn\0wotyw\0wozgrz\0wozin\0wo\305\202g\0wo\305\202owin\0wo\305\204cz\0wpraw\0"
    "wpuklin\0wp\305\202at\0wron\0wrot\0wrotko\305\202y\305\274w\0wrzaw\0wrzecienic\0wrzeciennic\0"
    "wrzosownic\0wrz\304\231ch\0wrz\304\231chowic\0wr\303\263blic\0wr\303\263\305\274b\0wr\303\263\305\274d\0wr\304\231bin\0wr\304\231bowin\0"
    "wr\304\231\305\274nic\0wr\304\231\305\274yn\0wsadnic\0wska\305\272nic\0wspi\304\231g\0wspornic\0wsp\303\263lnot\0wsp\303\263\305\202biesiad\0"
    "wsp\303\263\305\202gr\0wsp\303\263\305\202prac\0wsp\303\263\305\202przyczyn\0wsp\303\263\305\202uczennic\0wsp\303\263\305\202win\0wst\304\205\305\274czyn\0wst\304\231g\0wst\304\231\305\274nic\0"
    "wst\304\231\305\274yc\0wsuwnic\0wsz\0wszawic\0wszechide\0wszechnic\0wszechpot\304\231g\0wszechs\305\202owia\305\204szczyzn\0"
    "wszechwag\0wszechwiedz\0wszechw\305\202adz\0wszechzag\305\202ad\0wszew\305\202og\0wszystkowiedz\0wtop\0wuwuzel\0"
    "wybrocznic\0wybroczyn\0wycen\0wychodnic\0wychowanic\0wyci\304\205gnic\0wydalin\0wydm\0"
    "wydmuchrzyc\0wydr\304\205\305\274yn\0wydzielin\0wygod\0wyg\305\202adnic\0wyg\305\202adzin\0wyklein\0wyklin\0"
    "wykolejnic\0wykrojnic\0wykroplin\0wyk\305\202adzin\0wymiotnic\0wymow\0wypocin\0wypraw\0"
    "wypuklin\0wypuk\305\202orze\305\272b\0wyp\305\202at\0wyrw\0wyryp\0wyrzutnic\0wysadzin\0wysi\304\231gnic\0"
    "wyskrobin\0wysoczyzn\0wysp\0wyspia\305\204szczyzn\0wystaw\0wysuwnic\0wys\305\202ug\0wytraw\0"
    "wytwornic\0wywil\305\274n\0wywrotnic\0wy\305\202\304\205cznic\0wy\305\274lic\0wzbudnic\0wzdr\304\231g\0wzd\305\202u\305\274nic\0"
    "wzgard\0wznow\0w\303\263jt\303\263wn\0w\304\205dolnic\0w\304\205grzyc\0w\304\205krot\0w\304\205tlic\0w\304\205trob\0"
    "w\304\231d\0w\304\231dlin\0w\304\231gielnic\0w\304\231gierszczyzn\0w\304\231gorczyc\0w\304\231gorzyc\0w\304\231grzyc\0w\304\231z\0"
    "w\304\231zin\0w\304\231\305\272lic\0w\304\231\305\274ownic\0w\305\202adzuchn\0w\305\202ogacizn\0w\305\202osiennic\0w\305\202osi\304\231t\0w\305\202osog\305\202\303\263wczyc\0"
    "w\305\202osowin\0w\305\202oszczyzn\0w\305\202o\305\233nic\0w\305\202\303\263knin\0w\305\233cieklic\0w\305\233cieklizn\0yamah\0yucc\0"
    "zabarwic\0zabudow\0zachyl\0zach\304\231t\0zadarlic\0zadr\0zadrug\0zadum\0"
    "zadychr\0zadym\0zafir\0zafr\0zagranic\0zagrod\0zagrych\0zag\305\202ad\0"
    "zajd\0zaj\304\231czyc\0zakopia\305\204szczyzn\0zakrzepic\0zaleszczyc\0zalet\0zamartwic\0zamian\0"
    "zamokrzyc\0zamszyc\0zam\304\231tnic\0zanan\0zanokcic\0zan\304\231t\0zaokiennic\0zapadlin\0"
    "zapalnic\0zapchajdziur\0zapolszczyzn\0zapomog\0zapon\0zapor\0zapornic\0zapraw\0"
    "zap\305\202at\0zaraz\0zareb\0zarib\0zarzuel\0zasad\0zasadowic\0zasnuj\0"
    "zasp\0zastoin\0zasuwnic\0zasypnic\0zas\305\202on\0zas\305\202ug\0zawad\0zawiej\0"
    "zawieruch\0zawiesin\0zawij\0zawrotnic\0zawszel\0zazul\0za\304\207m\0za\305\202og\0"
    "zbieranin\0zbiornic\0zbroj\0zbutwielin\0zdrad\0zdradnic\0zdzir\0zeaksantyn\0"
    "zeatyn\0zebr\0zebrul\0zebryn\0zemst\0zenan\0zendr\0zenz\0"
    "zereb\0zerib\0zerw\0zeskrobin\0zeugm\0zgadul\0zgag\0zgnilizn\0"
    "zgod\0zgorzelin\0zgraj\0zgroz\0zgryzot\0zgrzein\0zgr\304\231z\0zgub\0"
    "ziarnic\0ziarnin\0zielenin\0zielenizn\0ziemniaczych\0ziemniar\0ziemszczin\0zijad\0"
    "zim\0zimnic\0zi\304\231b\0zi\304\231bl\0zjaw\0zlewnic\0zl\304\205kw\0zmarzlin\0"
    "zmaz\0zmian\0zmierzchnic\0zmor\0zmow\0znakownic\0znieczulic\0zniewag\0"
    "zofij\0zon\0zond\0zoocenoz\0zoochlorell\0zoohigien\0zoosfer\0zoospor\0"
    "zorb\0zorz\0zoster\0zozul\0zo\305\202\0zrostnic\0zro\305\233lich\0zr\304\205bnic\0"
    "zr\304\231bic\0zr\304\231bnic\0zst\304\231pnic\0zuj\0zumb\0zup\0zupin\0zwad\0"
    "zwarcic\0zwartnic\0zwar\305\274\0zwiercin\0zwierzyn\0zwietrzelin\0zwiezd\0zwi\304\231\305\272l\0"
    "zwodnic\0zwojnic\0zwolnic\0zwor\0zwornic\0zwrotnic\0zwrotniczyn\0zygnem\0"
    "zygospor\0zygot\0zygoz\0zymaz\0zyz\0z\304\231bin\0z\304\231bnic\0z\304\231brzyc\0"
    "z\304\231z\0z\305\202aj\0z\305\202ocic\0z\305\202otoch\0z\305\202ot\303\263w\0z\305\202ot\303\263wczyn\0z\305\202ud\0\304\207akr\0"
    "\304\207m\0\304\207wiar\0\304\207wiartuchn\0\304\207wiartul\0\304\207wier\304\207kolumn\0\304\207wier\304\207nut\0\304\207wier\304\207prawd\0\304\207wier\304\207tusz\0"
    "\304\207wik\305\202\0\305\202ab\304\231dzic\0\305\202acin\0\305\202adug\0\305\202ajb\0\305\202ap\0\305\202apawic\0\305\202apin\0"
    "\305\202apsz\0\305\202ap\303\263w\0\305\202atanin\0\305\202atwizn\0\305\202awic\0\305\202awr\0\305\202emkowszczyzn\0\305\202epet\0"
    "\305\202epetyn\0\305\202obod\0\305\202ochw\0\305\202oczyg\0\305\202odyg\0\305\202ogacizn\0\305\202ogawizn\0\305\202ogow\0"
    "\305\202okciowizn\0\305\202oktusz\0\305\202omotanin\0\305\202opat\0\305\202osic\0\305\202osin\0\305\202osz\0\305\202otrzyc\0"
    "\305\202oz\0\305\202ozin\0\305\202o\305\274nic\0\305\202ugownic\0\305\202un\0\305\202upanic\0\305\202upanin\0\305\202upin\0"
    "\305\202uskowin\0\305\202uskwin\0\305\202uszczyc\0\305\202uszczyn\0\305\202uz\0\305\202u\305\274ycczyzn\0\305\202ych\0\305\202yd\0"
    "\305\202ysic\0\305\202ysin\0\305\202y\305\274\0\305\202y\305\274kowin\0\305\202zawic\0\305\202zawnic\0\305\202\304\231towin\0\305\233cian\0"
    "\305\233ciem\0\305\233ciep\0\305\233ciernic\0\305\233cierwic\0\305\233cie\305\274yn\0\305\233cig\0\305\233cin\0\305\233ci\304\231\305\274nic\0"
    "\305\233ikhar\0\305\233ilpa\305\233astr\0\305\233ledzion\0\305\233lepic\0\305\233lepiot\0\305\233lepot\0\305\233lepuch\0\305\233licznot\0"
    "\305\233lig\0\305\233limacznic\0\305\233lin\0\305\233liw\0\305\233liwin\0\305\233liwowic\0\305\233lizgawic\0\305\233lizgownic\0"
    "\305\233luzawic\0\305\233luzownic\0\305\233l\304\205szczyzn\0\305\233l\304\231zaw\0\305\233l\304\231\305\274aw\0\305\233l\304\231\305\274yn\0\305\233mieciar\0\305\233mietan\0"
    "\305\233mig\0\305\233mignic\0\305\233migownic\0\305\233nic\0\305\233niegu\305\202\0\305\233nie\305\274yc\0\305\233piewogr\0\305\233rednic\0"
    "\305\233redniopolszczyzn\0\305\233redniowieczyzn\0\305\233re\305\274og\0\305\233rod\0\305\233rub\0\305\233rutownic\0\305\233r\303\263dwag\0\305\233wido\305\233liw\0"
    "\305\233widw\0\305\233wiecznic\0\305\233wierczyn\0\305\233wierzbnic\0\305\233wierzep\0\305\233wietlic\0\305\233winin\0\305\233wini\303\263w\0"
    "\305\233wirzep\0\305\233wi\304\205szczyc\0\305\233wi\304\231tokrzyszczyzn\0\305\272dzir\0\305\272rebic\0\305\272renic\0\305\274ab\0\305\274abienic\0"
    "\305\274abnic\0\305\274agnic\0\305\274akiecin\0\305\274akinad\0\305\274alnic\0\305\274ardinier\0\305\274ardynier\0\305\274arn\0"
    "\305\274arot\0\305\274a\305\202ob\0\305\274ebranin\0\305\274ebrzyc\0\305\274eglug\0\305\274egot\0\305\274elatyn\0\305\274elazic\0"
    "\305\274elazoporfiryn\0\305\274elgrud\0\305\274elich\0\305\274enad\0\305\274enet\0\305\274erdziowin\0\305\274eromszczyzn\0\305\274ertw\0"
    "\305\274e\305\202w\0\305\274mind\0\305\274mud\0\305\274on\0\305\274or\305\274et\0\305\274o\305\202n\0\305\274o\305\202\304\231dnic\0\305\274o\305\274ob\0"
    "\305\274ubrzyc\0\305\274uchw\0\305\274up\0\305\274urawin\0\305\274uwipalm\0\305\274uwn\0\305\274u\305\274lownic\0\305\274wirownic\0"
    "\305\274ybur\0\305\274ychwot\0\305\274ycic\0\305\274ydokomun\0\305\274ylenic\0\305\274ylet\0\305\274yrobusol\0\305\274yrond\0"
    "\305\274ywic\0\305\274ywitw\0\305\274ywnic\0\305\274y\305\202\0\305\274y\305\202owin\0\305\274y\305\272nic\0\305\274\303\263\305\202cizn\0\305\274\303\263\305\202tlic\0"
    "\305\274\303\263\305\202tnic\0\305\274\303\263\305\202topl\0\305\274\303\263\305\202tosocz\0\305\274\303\263\305\202tw\0\305\274\303\263\305\202wic\0\305\274\304\205dz\0\305\274\304\231tyc\0\305\274\305\202obin\0";
const uint32_t feminine_starts[] = {
    0, 7, 19, 27, 37, 43, 51, 60, 66, 77, 88, 97,
    102, 108, 115, 121, 133, 140, 155, 169, 191, 199, 207, 213,
    227, 238, 249, 256, 265, 272, 279, 286, 296, 305, 313, 321,
    330, 340, 350, 361, 375, 384, 394, 414, 422, 429, 436, 446,
    455, 463, 472, 482, 491, 499, 510, 519, 524, 531, 541, 552,
    560, 568, 572, 577, 582, 589, 594, 603, 608, 613, 619, 627,
    631, 636, 646, 655, 660, 674, 687, 697, 708, 722, 733, 739,
    745, 753, 762, 770, 778, 787, 801, 811, 816, 826, 832, 839,
    844, 850, 857, 866, 876, 888, 897, 906, 914, 921, 929, 941,
    949, 960, 969, 981, 994, 1006, 1017, 1025, 1035, 1046, 1055, 1066,
    1076, 1084, 1093, 1102, 1110, 1117, 1125, 1134, 1139, 1147, 1156, 1163,
    1173, 1183, 1194, 1202, 1213, 1223, 1229, 1238, 1243, 1256, 1265, 1273,
    1281, 1285, 1292, 1298, 1305, 1310, 1319, 1333, 1341, 1349, 1356, 1364,
    1374, 1380, 1390, 1398, 1406, 1412, 1419, 1428, 1433, 1438, 1443, 1449,
    1458, 1465, 1471, 1476, 1487, 1493, 1503, 1511, 1518, 1527, 1537, 1551,
    1559, 1569, 1579, 1585, 1590, 1599, 1608, 1613, 1621, 1628, 1635, 1642,
    1652, 1669, 1681, 1685, 1695, 1707, 1715, 1723, 1730, 1736, 1741, 1748,
    1753, 1763, 1770, 1781, 1795, 1806, 1822, 1829, 1841, 1847, 1860, 1873,
    1883, 1888, 1897, 1906, 1912, 1919, 1926, 1932, 1938, 1948, 1955, 1969,
    1979, 1991, 1998, 2007, 2014, 2022, 2029, 2039, 2050, 2057, 2064, 2073,
    2082, 2091, 2099, 2107, 2114, 2122, 2132, 2138, 2148, 2157, 2167, 2174,
    2184, 2193, 2199, 2209, 2218, 2233, 2247, 2258, 2267, 2278, 2288, 2298,
    2307, 2316, 2326, 2334, 2343, 2357, 2363, 2374, 2386, 2398, 2410, 2421,
    2427, 2436, 2445, 2457, 2466, 2474, 2481, 2488, 2493, 2504, 2515, 2522,
    2530, 2544, 2557, 2562, 2569, 2580, 2584, 2588, 2594, 2604, 2613, 2622,
    2637, 2647, 2657, 2666, 2679, 2692, 2704, 2718, 2726, 2735, 2754, 2763,
    2776, 2784, 2799, 2808, 2818, 2829, 2839, 2849, 2858, 2869, 2876, 2884,
    2898, 2910, 2922, 2936, 2946, 2956, 2968, 2982, 2997, 3006, 3017, 3025,
    3036, 3053, 3063, 3074, 3082, 3093, 3105, 3117, 3128, 3140, 3145, 3152,
    3161, 3167, 3175, 3186, 3195, 3199, 3210, 3221, 3231, 3238, 3250, 3257,
    3267, 3279, 3286, 3295, 3305, 3313, 3320, 3330, 3340, 3347, 3355, 3365,
    3377, 3388, 3396, 3404, 3411, 3417, 3423, 3432, 3445, 3452, 3461, 3473,
    3481, 3489, 3494, 3502, 3506, 3514, 3524, 3536, 3548, 3562, 3574, 3584,
    3595, 3607, 3616, 3622, 3628, 3635, 3639, 3647, 3653, 3663, 3673, 3679,
    3686, 3693, 3704, 3710, 3718, 3728, 3741, 3747, 3758, 3769, 3779, 3785,
    3791, 3804, 3812, 3818, 3824, 3834, 3839, 3843, 3858, 3872, 3884, 3896,
    3903, 3910, 3919, 3925, 3932, 3943, 3952, 3960, 3970, 3981, 3990, 3998,
    4008, 4020, 4029, 4040, 4048, 4058, 4069, 4077, 4085, 4092, 4103, 4112,
    4117, 4129, 4139, 4147, 4154, 4163, 4169, 4180, 4191, 4204, 4211, 4219,
    4228, 4240, 4246, 4254, 4265, 4271, 4281, 4288, 4294, 4302, 4309, 4320,
    4336, 4342, 4353, 4364, 4376, 4388, 4399, 4410, 4424, 4442, 4456, 4466,
    4477, 4488, 4502, 4514, 4526, 4537, 4545, 4556, 4567, 4576, 4585, 4594,
    4608, 4622, 4635, 4646, 4656, 4667, 4676, 4687, 4692, 4701, 4710, 4718,
    4725, 4733, 4743, 4754, 4762, 4771, 4782, 4790, 4799, 4808, 4814, 4828,
    4833, 4838, 4845, 4854, 4864, 4870, 4878, 4887, 4896, 4902, 4910, 4917,
    4928, 4936, 4944, 4951, 4958, 4965, 4972, 4982, 4990, 4995, 5000, 5006,
    5016, 5023, 5031, 5038, 5045, 5052, 5066, 5078, 5090, 5104, 5116, 5126,
    5133, 5145, 5151, 5159, 5166, 5173, 5180, 5188, 5197, 5202, 5211, 5221,
    5225, 5235, 5245, 5255, 5262, 5270, 5283, 5290, 5300, 5309, 5316, 5323,
    5332, 5339, 5347, 5355, 5363, 5371, 5380, 5387, 5394, 5403, 5413, 5422,
    5432, 5441, 5451, 5456, 5467, 5474, 5481, 5494, 5502, 5511, 5518, 5529,
    5536, 5545, 5552, 5557, 5564, 5573, 5580, 5586, 5595, 5604, 5612, 5622,
    5630, 5634, 5643, 5653, 5659, 5668, 5680, 5690, 5700, 5707, 5715, 5721,
    5728, 5736, 5745, 5754, 5764, 5770, 5778, 5787, 5797, 5805, 5815, 5824,
    5831, 5841, 5850, 5855, 5862, 5869, 5879, 5888, 5902, 5909, 5916, 5924,
    5929, 5937, 5942, 5949, 5958, 5964, 5972, 5983, 5991, 6003, 6019, 6031,
    6040, 6052, 6059, 6066, 6071, 6085, 6094, 6103, 6110, 6117, 6127, 6135,
    6143, 6151, 6160, 6168, 6173, 6177, 6186, 6196, 6207, 6217, 6228, 6232,
    6237, 6247, 6253, 6260, 6267, 6276, 6284, 6295, 6304, 6316, 6324, 6335,
    6344, 6351, 6362, 6373, 6388, 6397, 6405, 6416, 6426, 6434, 6442, 6454,
    6464, 6474, 6489, 6496, 6501, 6507, 6514, 6522, 6531, 6538, 6543, 6549,
    6553, 6562, 6568, 6576, 6587, 6596, 6601, 6609, 6617, 6628, 6639, 6651,
    6663, 6674, 6682, 6687, 6695, 6701, 6707, 6717, 6724, 6729, 6736, 6744,
    6750, 6759, 6767, 6775, 6790, 6796, 6809, 6819, 6827, 6834, 6839, 6847,
    6856, 6866, 6877, 6890, 6899, 6906, 6916, 6924, 6932, 6940, 6950, 6959,
    6969, 6976, 6982, 6990, 7000, 7012, 7020, 7027, 7035, 7043, 7058, 7073,
    7087, 7095, 7106, 7115, 7120, 7130, 7138, 7148, 7158, 7165, 7174, 7182,
    7188, 7193, 7200, 7207, 7217, 7226, 7232, 7237, 7243, 7249, 7260, 7265,
    7273, 7282, 7296, 7301, 7308, 7314, 7320, 7328, 7336, 7343, 7352, 7359,
    7367, 7377, 7386, 7395, 7401, 7412, 7423, 7430, 7440, 7445, 7455, 7463,
    7470, 7479, 7484, 7492, 7498, 7504, 7512, 7523, 7531, 7540, 7546, 7555,
    7563, 7574, 7581, 7588, 7595, 7601, 7607, 7614, 7618, 7625, 7631, 7638,
    7642, 7650, 7660, 7668, 7673, 7683, 7691, 7696, 7703, 7708, 7714, 7719,
    7724, 7735, 7741, 7745, 7750, 7761, 7771, 7782, 7786, 7797, 7807, 7813,
    7818, 7832, 7837, 7845, 7850, 7856, 7866, 7871, 7880, 7887, 7891, 7900,
    7905, 7912, 7927, 7933, 7939, 7948, 7957, 7963, 7972, 7982, 7992, 8001,
    8009, 8019, 8031, 8037, 8045, 8056, 8067, 8077, 8085, 8096, 8104, 8113,
    8120, 8127, 8133, 8144, 8153, 8160, 8168, 8175, 8182, 8192, 8201, 8211,
    8218, 8225, 8232, 8241, 8248, 8258, 8264, 8272, 8280, 8287, 8296, 8305,
    8311, 8318, 8325, 8335, 8341, 8345, 8355, 8362, 8367, 8372, 8378, 8386,
    8397, 8403, 8411, 8420, 8427, 8434, 8440, 8447, 8454, 8460, 8469, 8478,
    8483, 8491, 8499, 8509, 8518, 8532, 8536, 8546, 8552, 8560, 8568, 8577,
    8586, 8598, 8610, 8623, 8633, 8641, 8648, 8657, 8668, 8674, 8683, 8691,
    8706, 8711, 8720, 8734, 8745, 8751, 8760, 8766, 8770, 8776, 8779, 8788,
    8795, 8802, 8809, 8818, 8825, 8831, 8838, 8847, 8857, 8862, 8870, 8877,
    8884, 8892, 8899, 8905, 8914, 8922, 8932, 8939, 8945, 8951, 8960, 8969,
    8981, 8987, 8996, 9001, 9010, 9017, 9026, 9037, 9045, 9052, 9065, 9072,
    9080, 9091, 9097, 9107, 9117, 9134, 9151, 9169, 9178, 9190, 9202, 9213,
    9225, 9239, 9249, 9263, 9276, 9289, 9303, 9318, 9336, 9347, 9355, 9361,
    9367, 9376, 9391, 9397, 9406, 9410, 9417, 9425, 9431, 9436, 9445, 9461,
    9472, 9479, 9488, 9500, 9507, 9514, 9529, 9535, 9542, 9556, 9565, 9574,
    9584, 9604, 9611, 9624, 9639, 9649, 9655, 9665, 9677, 9691, 9701, 9711,
    9726, 9740, 9751, 9762, 9771, 9784, 9794, 9800, 9806, 9819, 9831, 9843,
    9858, 9870, 9881, 9891, 9899, 9911, 9923, 9935, 9947, 9953, 9960, 9970,
    9977, 9982, 9988, 9994, 10004, 10010, 10019, 10026, 10036, 10043, 10051, 10061,
    10072, 10085, 10094, 10099, 10105, 10114, 10126, 10138, 10156, 10167, 10178, 10186,
    10194, 10202, 10210, 10220, 10226, 10237, 10245, 10252, 10262, 10274, 10285, 10297,
    10305, 10313, 10322, 10330, 10339, 10348, 10357, 10365, 10374, 10381, 10386, 10395,
    10402, 10406, 10415, 10424, 10432, 10437, 10442, 10447, 10452, 10459, 10468, 10475,
    10483, 10489, 10497, 10506, 10514, 10522, 10527, 10537, 10542, 10549, 10553, 10557,
    10566, 10571, 10580, 10588, 10594, 10601, 10608, 10615, 10622, 10632, 10639, 10645,
    10656, 10669, 10674, 10683, 10688, 10697, 10702, 10708, 10723, 10740, 10747, 10751,
    10758, 10763, 10771, 10780, 10792, 10804, 10814, 10819, 10823, 10832, 10841, 10845,
    10855, 10863, 10876, 10892, 10900, 10906, 10912, 10919, 10931, 10943, 10956, 10965,
    10976, 10983, 10989, 10997, 11003, 11007, 11011, 11021, 11026, 11034, 11039, 11047,
    11055, 11067, 11076, 11083, 11090, 11099, 11107, 11113, 11119, 11129, 11137, 11147,
    11157, 11169, 11179, 11187, 11192, 11200, 11209, 11218, 11227, 11235, 11245, 11255,
    11258, 11264, 11272, 11278, 11287, 11294, 11300, 11307, 11312, 11323, 11331, 11342,
    11350, 11358, 11364, 11372, 11382, 11390, 11398, 11407, 11415, 11422, 11430, 11437,
    11446, 11457, 11466, 11474, 11482, 11490, 11501, 11510, 11518, 11529, 11534, 11547,
    11557, 11566, 11573, 11581, 11591, 11602, 11614, 11622, 11630, 11635, 11642, 11650,
    11658, 11665, 11672, 11681, 11686, 11695, 11701, 11706, 11710, 11716, 11724, 11729,
    11734, 11740, 11753, 11758, 11762, 11768, 11777, 11786, 11792, 11798, 11806, 11813,
    11819, 11824, 11829, 11842, 11850, 11857, 11866, 11872, 11880, 11884, 11890, 11896,
    11906, 11917, 11926, 11931, 11936, 11942, 11947, 11956, 11964, 11974, 11986, 11997,
    12010, 12016, 12022, 12030, 12041, 12054, 12063, 12072, 12079, 12089, 12100, 12105,
    12114, 12121, 12126, 12133, 12140, 12158, 12170, 12182, 12190, 12194, 12202, 12207,
    12220, 12233, 12242, 12248, 12252, 12258, 12270, 12277, 12289, 12300, 12308, 12318,
    12329, 12335, 12354, 12367, 12379, 12385, 12393, 12409, 12414, 12421, 12430, 12439,
    12449, 12458, 12466, 12475, 12483, 12492, 12499, 12506, 12513, 12520, 12528, 12537,
    12546, 12554, 12561, 12568, 12576, 12584, 12592, 12601, 12608, 12617, 12622, 12629,
    12634, 12647, 12661, 12672, 12686, 12695, 12708, 12716, 12721, 12728, 12733, 12740,
    12750, 12758, 12768, 12777, 12786, 12798, 12803, 12812, 12819, 12827, 12831, 12837,
    12845, 12849, 12858, 12866, 12875, 12881, 12888, 12897, 12902, 12909, 12921, 12933,
    12941, 12950, 12956, 12965, 12970, 12988, 12994, 12999, 13007, 13013, 13018, 13026,
    13034, 13041, 13057, 13062, 13068, 13072, 13076, 13087, 13096, 13107, 13114, 13121,
    13128, 13134, 13143, 13155, 13162, 13174, 13180, 13186, 13194, 13205, 13218, 13228,
    13236, 13243, 13252, 13258, 13265, 13273, 13278, 13289, 13298, 13309, 13317, 13326,
    13337, 13343, 13349, 13359, 13365, 13373, 13377, 13383, 13392, 13401, 13410, 13420,
    13426, 13433, 13441, 13449, 13459, 13469, 13476, 13485, 13494, 13502, 13509, 13517,
    13522, 13529, 13537, 13548, 13552, 13559, 13567, 13572, 13581, 13585, 13591, 13596,
    13603, 13610, 13615, 13623, 13629, 13646, 13654, 13671, 13687, 13701, 13711, 13725,
    13741, 13748, 13759, 13769, 13775, 13783, 13793, 13798, 13807, 13821, 13831, 13836,
    13845, 13851, 13857, 13866, 13873, 13877, 13890, 13907, 13914, 13920, 13931, 13943,
    13956, 13965, 13974, 13985, 13998, 14008, 14019, 14028, 14036, 14044, 14054, 14065,
    14072, 14084, 14089, 14099, 14107, 14116, 14120, 14125, 14136, 14146, 14154, 14161,
    14167, 14176, 14183, 14192, 14197, 14205, 14215, 14224, 14233, 14242, 14251, 14259,
    14269, 14281, 14287, 14296, 14306, 14318, 14326, 14335, 14343, 14352, 14359, 14368,
    14377, 14383, 14392, 14399, 14405, 14417, 14428, 14435, 14445, 14454, 14466, 14480,
    14491, 14499, 14506, 14513, 14518, 14526, 14535, 14543, 14553, 14562, 14572, 14582,
    14588, 14598, 14610, 14618, 14626, 14634, 14640, 14648, 14653, 14662, 14674, 14680,
    14689, 14700, 14708, 14712, 14718, 14726, 14735, 14742, 14747, 14752, 14757, 14763,
    14772, 14780, 14790, 14796, 14803, 14814, 14824, 14833, 14843, 14855, 14868, 14878,
    14885, 14894, 14903, 14912, 14923, 14929, 14936, 14941, 14948, 14954, 14962, 14969,
    14977, 14985, 14998, 15005, 15013, 15023, 15030, 15045, 15056, 15068, 15078, 15089,
    15096, 15107, 15117, 15127, 15139, 15151, 15161, 15169, 15175, 15184, 15194, 15204,
    15215, 15222, 15234, 15242, 15253, 15258, 15271, 15282, 15289, 15297, 15305, 15316,
    15334, 15348, 15357, 15371, 15388, 15401, 15416, 15431, 15446, 15457, 15472, 15486,
    15499, 15511, 15523, 15535, 15541, 15550, 15556, 15561, 15573, 15582, 15589, 15595,
    15604, 15612, 15618, 15626, 15636, 15643, 15654, 15664, 15673, 15683, 15692, 15701,
    15713, 15723, 15735, 15748, 15758, 15769, 15778, 15787, 15796, 15808, 15818, 15829,
    15834, 15840, 15846, 15854, 15864, 15871, 15878, 15887, 15896, 15904, 15915, 15923,
    15933, 15939, 15946, 15956, 15972, 15983, 15995, 16006, 16021, 16032, 16045, 16054,
    16065, 16074, 16085, 16095, 16105, 16111, 16123, 16132, 16142, 16153, 16165, 16177,
    16185, 16193, 16201, 16217, 16228, 16236, 16244, 16253, 16260, 16267, 16275, 16284,
    16292, 16300, 16308, 16316, 16326, 16337, 16345, 16354, 16363, 16372, 16379, 16386,
    16398, 16405, 16408, 16416, 16429, 16439, 16450, 16461, 16471, 16479, 16486, 16500,
    16512, 16524, 16537, 16548, 16561, 16568, 16573, 16580, 16588, 16596, 16604, 16611,
    16619, 16628, 16637, 16646, 16656, 16664, 16671, 16679, 16687, 16694, 16700, 16703,
    16710, 16722, 16730, 16744, 16750, 16760, 16772, 16777, 16785, 16799, 16806, 16819,
    16832, 16840, 16852, 16860, 16868, 16877, 16886, 16901, 16912, 16922, 16929, 16936,
    16942, 16949, 16958, 16970, 16973, 16980, 16996, 17003, 17010, 17017, 17025, 17030,
    17036, 17047, 17057, 17066, 17076, 17083, 17090, 17097, 17104, 17109, 17115, 17125,
    17135, 17144, 17153, 17163, 17167, 17174, 17180, 17191, 17196, 17200, 17209, 17214,
    17222, 17229, 17234, 17244, 17249, 17259, 17265, 17275, 17281, 17288, 17294, 17302,
    17314, 17322, 17329, 17338, 17349, 17354, 17360, 17366, 17372, 17376, 17383, 17388,
    17394, 17400, 17411, 17418, 17423, 17433, 17442, 17448, 17460, 17470, 17482, 17492,
    17500, 17514, 17525, 17540, 17553, 17564, 17585, 17600, 17607, 17614, 17626, 17633,
    17645, 17653, 17662, 17673, 17680, 17684, 17696, 17701, 17706, 17711, 17719, 17729,
    17736, 17749, 17760, 17773, 17779, 17785, 17791, 17797, 17803, 17813, 17825, 17837,
    17846, 17855, 17870, 17877, 17885, 17895, 17904, 17912, 17918, 17923, 17929, 17939,
    17944, 17949, 17958, 17967, 17973, 17978, 17986, 17991, 18001, 18010, 18020, 18030,
    18039, 18045, 18053, 18061, 18073, 18079, 18084, 18093, 18098, 18111, 18118, 18123,
    18129, 18139, 18145, 18158, 18171, 18179, 18187, 18193, 18202, 18211, 18220, 18232,
    18242, 18247, 18255, 18266, 18278, 18289, 18302, 18314, 18322, 18328, 18335, 18344,
    18348, 18353, 18363, 18380, 18395, 18406, 18416, 18422, 18428, 18434, 18442, 18449,
    18454, 18461, 18466, 18475, 18483, 18490, 18498, 18507, 18512, 18519, 18529, 18536,
    18540, 18549, 18572, 18589, 18596, 18611, 18624, 18635, 18644, 18657, 18673, 18684,
    18689, 18699, 18710, 18723, 18732, 18742, 18754, 18767, 18781, 18793, 18803, 18813,
    18821, 18829, 18840, 18850, 18861, 18872, 18881, 18894, 18905, 18915, 18925, 18931,
    18939, 18946, 18960, 18969, 18977, 18987, 18998, 19007, 19012, 19020, 19029, 19039,
    19047, 19053, 19059, 19069, 19077, 19089, 19099, 19104, 19112, 19120, 19130, 19135,
    19142, 19151, 19156, 19167, 19174, 19183, 19190, 19200, 19208, 19221, 19226, 19230,
    19236, 19244, 19256, 19262, 19269, 19277, 19285, 19296, 19300, 19308, 19316, 19323,
    19328, 19339, 19348, 19355, 19364, 19374, 19383, 19390, 19398, 19405, 19414, 19419,
    19427, 19434, 19442, 19455, 19464, 19477, 19490, 19498, 19506, 19515, 19522, 19530,
    19541, 19548, 19554, 19561, 19569, 19581, 19592, 19600, 19611, 19626, 19630, 19635,
    19641, 19653, 19658, 19665, 19673, 19682, 19690, 19699, 19706, 19711, 19718, 19730,
    19736, 19743, 19753, 19759, 19768, 19779, 19790, 19798, 19806, 19815, 19820, 19825,
    19834, 19841, 19847, 19855, 19860, 19868, 19876, 19884, 19893, 19898, 19907, 19912,
    19918, 19929, 19936, 19942, 19950, 19958, 19963, 19970, 19976, 19984, 19994, 20005,
    20018, 20025, 20031, 20037, 20047, 20055, 20067, 20076, 20081, 20089, 20095, 20106,
    20113, 20121, 20130, 20141, 20149, 20162, 20172, 20179, 20185, 20192, 20203, 20212,
    20218, 20233, 20240, 20249, 20257, 20262, 20269, 20274, 20284, 20292, 20299, 20308,
    20312, 20320, 20326, 20336, 20342, 20348, 20357, 20363, 20370, 20375, 20383, 20388,
    20396, 20403, 20408, 20416, 20425, 20432, 20443, 20456, 20465, 20476, 20489, 20496,
    20507, 20518, 20526, 20538, 20545, 20551, 20560, 20566, 20577, 20584, 20591, 20600,
    20608, 20617, 20625, 20630, 20636, 20648, 20655, 20669, 20682, 20689, 20700, 20709,
    20735, 20743, 20752, 20762, 20771, 20776, 20783, 20791, 20800, 20810, 20815, 20825,
    20832, 20839, 20856, 20864, 20870, 20883, 20890, 20900, 20907, 20914, 20921, 20928,
    20935, 20941, 20949, 20957, 20964, 20974, 20982, 20990, 20997, 21005, 21012, 21021,
    21026, 21032, 21040, 21050, 21058, 21068, 21075, 21082, 21087, 21096, 21104, 21111,
    21119, 21128, 21133, 21142, 21149, 21158, 21169, 21181, 21188, 21195, 21205, 21214,
    21221, 21228, 21235, 21244, 21253, 21258, 21264, 21271, 21279, 21288, 21295, 21300,
    21310, 21319, 21328, 21334, 21344, 21350, 21358, 21365, 21373, 21385, 21399, 21407,
    21417, 21424, 21432, 21438, 21443, 21448, 21457, 21462, 21468, 21475, 21481, 21486,
    21499, 21505, 21516, 21526, 21538, 21549, 21557, 21563, 21570, 21577, 21588, 21600,
    21607, 21616, 21625, 21632, 21641, 21648, 21653, 21662, 21667, 21673, 21677, 21685,
    21695, 21701, 21712, 21717, 21724, 21730, 21735, 21745, 21750, 21757, 21764, 21771,
    21778, 21788, 21799, 21805, 21816, 21830, 21838, 21848, 21862, 21881, 21891, 21900,
    21910, 21916, 21921, 21928, 21935, 21942, 21949, 21958, 21967, 21977, 21987, 21993,
    22003, 22011, 22019, 22028, 22038, 22047, 22062, 22076, 22085, 22093, 22100, 22109,
    22121, 22135, 22144, 22157, 22170, 22178, 22185, 22193, 22199, 22204, 22211, 22217,
    22231, 22244, 22251, 22260, 22264, 22273, 22280, 22286, 22292, 22297, 22302, 22310,
    22318, 22325, 22330, 22341, 22349, 22359, 22365, 22375, 22383, 22388, 22393, 22398,
    22407, 22417, 22423, 22433, 22440, 22445, 22452, 22461, 22468, 22475, 22482, 22487,
    22496, 22503, 22510, 22523, 22530, 22536, 22545, 22551, 22557, 22571, 22585, 22589,
    22596, 22603, 22609, 22617, 22628, 22637, 22646, 22656, 22666, 22684, 22693, 22716,
    22724, 22735, 22742, 22749, 22756, 22766, 22774, 22783, 22796, 22809, 22823, 22833,
    22843, 22855, 22861, 22870, 22879, 22892, 22903, 22911, 22917, 22928, 22943, 22949,
    22956, 22966, 22975, 22989, 23001, 23012, 23023, 23032, 23040, 23050, 23059, 23071,
    23080, 23092, 23103, 23108, 23118, 23126, 23134, 23141, 23148, 23152, 23161, 23168,
    23173, 23180, 23187, 23194, 23205, 23216, 23222, 23235, 23251, 23262, 23272, 23284,
    23296, 23309, 23319, 23330, 23342, 23349, 23354, 23359, 23366, 23377, 23390, 23397,
    23406, 23413, 23418, 23426, 23433, 23445, 23451, 23456, 23464, 23472, 23484, 23492,
    23504, 23513, 23525, 23537, 23551, 23564, 23575, 23591, 23603, 23620, 23632, 23644,
    23659, 23669, 23678, 23688, 23698, 23705, 23717, 23726, 23736, 23744, 23756, 23764,
    23773, 23782, 23790, 23803, 23813, 23824, 23838, 23848, 23856, 23862, 23870, 23877,
    23886, 23895, 23909, 23920, 23929, 23942, 23955, 23964, 23980, 23987, 23991, 24004,
    24014, 24021, 24031, 24046, 24056, 24068, 24076, 24087, 24097, 24106, 24116, 24121,
    24130, 24135, 24143, 24152, 24159, 24169, 24179, 24185, 24198, 24203, 24211, 24216,
    24220, 24228, 24235, 24242, 24249, 24255, 24261, 24266, 24279, 24286, 24292, 24299,
    24308, 24314, 24320, 24324, 24329, 24335, 24344, 24348, 24356, 24364, 24369, 24379,
    24388, 24396, 24407, 24420, 24432, 24445, 24459, 24474, 24489, 24501, 24510, 24520,
    24529, 24540, 24550, 24560, 24567, 24576, 24586, 24593, 24604, 24617, 24625, 24629,
    24635, 24645, 24651, 24657, 24666, 24678, 24682, 24687, 24694, 24701, 24708, 24718,
    24722, 24729, 24735, 24740, 24755, 24761, 24772, 24777, 24784, 24791, 24803, 24813,
    24824, 24833, 24842, 24852, 24866, 24873, 24881, 24891, 24898, 24905, 24918, 24924,
    24932, 24944, 24956, 24965, 24974, 24985, 24997, 25006, 25017, 25024, 25032, 25039,
    25046, 25053, 25059, 25064, 25071, 25080, 25089, 25098, 25107, 25118, 25126, 25136,
    25142, 25147, 25154, 25158, 25168, 25177, 25184, 25191, 25196, 25202, 25208, 25213,
    25220, 25227, 25230, 25235, 25244, 25254, 25263, 25271, 25278, 25282, 25288, 25294,
    25303, 25312, 25320, 25332, 25342, 25349, 25356, 25365, 25375, 25387, 25395, 25404,
    25415, 25424, 25431, 25438, 25445, 25454, 25462, 25473, 25481, 25491, 25498, 25507,
    25514, 25522, 25530, 25539, 25547, 25557, 25565, 25573, 25582, 25590, 25599, 25607,
    25617, 25625, 25634, 25642, 25649, 25657, 25664, 25673, 25681, 25689, 25700, 25708,
    25715, 25723, 25732, 25739, 25747, 25754, 25765, 25774, 25783, 25789, 25799, 25804,
    25810, 25814, 25823, 25827, 25841, 25848, 25854, 25863, 25870, 25880, 25891, 25900,
    25907, 25911, 25922, 25931, 25936, 25943, 25953, 25961, 25970, 25980, 25992, 25998,
    26005, 26012, 26019, 26027, 26035, 26046, 26051, 26060, 26067, 26078, 26085, 26092,
    26097, 26105, 26115, 26129, 26143, 26150, 26159, 26165, 26172, 26178, 26187, 26193,
    26203, 26212, 26221, 26232, 26238, 26242, 26256, 26261, 26267, 26277, 26283, 26287,
    26302, 26307, 26311, 26316, 26324, 26331, 26340, 26350, 26355, 26363, 26369, 26379,
    26386, 26392, 26406, 26412, 26417, 26423, 26436, 26444, 26453, 26461, 26470, 26478,
    26488, 26499, 26505, 26511, 26517, 26523, 26529, 26537, 26544, 26552, 26559, 26570,
    26577, 26585, 26591, 26599, 26605, 26617, 26625, 26636, 26643, 26649, 26657, 26662,
    26673, 26679, 26685, 26690, 26697, 26705, 26713, 26718, 26724, 26731, 26738, 26744,
    26761, 26770, 26778, 26784, 26791, 26796, 26805, 26814, 26818, 26826, 26836, 26845,
    26852, 26865, 26873, 26881, 26888, 26897, 26907, 26914, 26925, 26934, 26942, 26950,
    26960, 26969, 26976, 26981, 26988, 26996, 27002, 27011, 27022, 27029, 27039, 27049,
    27058, 27065, 27070, 27077, 27085, 27091, 27099, 27105, 27113, 27122, 27129, 27135,
    27143, 27152, 27157, 27165, 27170, 27180, 27190, 27201, 27209, 27219, 27224, 27231,
    27238, 27248, 27254, 27262, 27270, 27276, 27284, 27292, 27300, 27315, 27330, 27349,
    27358, 27369, 27377, 27390, 27399, 27408, 27421, 27428, 27437, 27443, 27450, 27459,
    27467, 27478, 27488, 27499, 27510, 27517, 27527, 27535, 27541, 27547, 27557, 27565,
    27572, 27581, 27594, 27603, 27613, 27617, 27625, 27631, 27636, 27642, 27647, 27654,
    27661, 27669, 27676, 27681, 27687, 27693, 27698, 27705, 27712, 27723, 27737, 27744,
    27752, 27762, 27772, 27782, 27790, 27799, 27807, 27816, 27824, 27831, 27840, 27846,
    27855, 27864, 27872, 27881, 27891, 27901, 27910, 27919, 27932, 27939, 27945, 27954,
    27960, 27967, 27975, 27982, 27988, 27998, 28005, 28010, 28017, 28025, 28031, 28035,
    28044, 28053, 28061, 28069, 28076, 28083, 28091, 28100, 28107, 28112, 28119, 28127,
    28135, 28144, 28151, 28159, 28163, 28174, 28180, 28186, 28194, 28203, 28209, 28217,
    28226, 28231, 28238, 28243, 28252, 28258, 28265, 28273, 28284, 28291, 28296, 28306,
    28315, 28328, 28340, 28352, 28358, 28364, 28372, 28380, 28388, 28403, 28407, 28413,
    28425, 28433, 28441, 28447, 28453, 28465, 28475, 28483, 28489, 28494, 28500, 28505,
    28513, 28522, 28533, 28542, 28548, 28558, 28568, 28576, 28581, 28589, 28595, 28603,
    28611, 28621, 28628, 28638, 28647, 28659, 28668, 28677, 28682, 28688, 28699, 28705,
    28710, 28716, 28726, 28733, 28741, 28749, 28755, 28760, 28765, 28772, 28779, 28785,
    28795, 28800, 28806, 28814, 28825, 28831, 28839, 28844, 28854, 28859, 28867, 28876,
    28883, 28889, 28894, 28901, 28906, 28915, 28922, 28933, 28940, 28946, 28953, 28960,
    28967, 28972, 28980, 28985, 28992, 28998, 29002, 29009, 29016, 29026, 29033, 29039,
    29046, 29052, 29063, 29071, 29081, 29087, 29092, 29102, 29110, 29123, 29129, 29140,
    29147, 29154, 29163, 29173, 29182, 29192, 29198, 29210, 29223, 29234, 29245, 29255,
    29264, 29274, 29283, 29292, 29299, 29308, 29315, 29324, 29333, 29342, 29354, 29366,
    29373, 29385, 29391, 29399, 29407, 29414, 29420, 29428, 29434, 29443, 29453, 29463,
    29470, 29476, 29485, 29492, 29498, 29508, 29518, 29528, 29534, 29542, 29553, 29562,
    29572, 29580, 29589, 29599, 29604, 29610, 29619, 29631, 29641, 29651, 29661, 29668,
    29680, 29691, 29701, 29709, 29718, 29726, 29733, 29740, 29751, 29759, 29768, 29776,
    29785, 29797, 29803, 29811, 29817, 29828, 29841, 29852, 29864, 29876, 29889, 29904,
    29916, 29926, 29942, 29954, 29963, 29976, 29987, 29998, 30006, 30020, 30029, 30044,
    30055, 30069, 30080, 30087, 30097, 30107, 30118, 30124, 30135, 30145, 30152, 30160,
    30168, 30174, 30183, 30190, 30200, 30206, 30215, 30224, 30230, 30237, 30241, 30249,
    30259, 30267, 30272, 30282, 30294, 30301, 30311, 30320, 30331, 30338, 30347, 30356,
    30371, 30380, 30389, 30399, 30405, 30413, 30424, 30431, 30438, 30452, 30459, 30468,
    30476, 30486, 30497, 30503, 30515, 30523, 30531, 30539, 30548, 30556, 30565, 30576,
    30584, 30591, 30600, 30613, 30619, 30626, 30634, 30640, 30645, 30652, 30664, 30673,
    30677, 30687, 30693, 30699, 30705, 30712, 30718, 30726, 30737, 30744, 30754, 30765,
    30774, 30786, 30797, 30806, 30815, 30821, 30832, 30840, 30850, 30856, 30866, 30875,
    30881, 30887, 30896, 30906, 30920, 30927, 30932, 30942, 30952, 30964, 30976, 30984,
    30992, 31002, 31008, 31017, 31025, 31035, 31044, 31052, 31057, 31066, 31073, 31084,
    31094, 31105, 31114, 31119, 31126, 31131, 31141, 31149, 31158, 31167, 31173, 31182,
    31187, 31201, 31212, 31221, 31231, 31237, 31246, 31254, 31265, 31270, 31279, 31286,
    31293, 31301, 31310, 31317, 31323, 31333, 31342, 31353, 31361, 31369, 31377, 31385,
    31392, 31401, 31406, 31412, 31420, 31433, 31446, 31458, 31470, 31483, 31496, 31512,
    31520, 31525, 31533, 31544, 31550, 31560, 31568, 31573, 31580, 31586, 31592, 31600,
    31609, 31621, 31630, 31641, 31649, 31661, 31670, 31678, 31688, 31701, 31710, 31717,
    31727, 31738, 31750, 31758, 31766, 31778, 31789, 31796, 31806, 31813, 31818, 31832,
    31840, 31846, 31856, 31863, 31870, 31876, 31882, 31886, 31892, 31897, 31905, 31914,
    31920, 31929, 31937, 31947, 31954, 31964, 31970, 31977, 31985, 31992, 31996, 32002,
    32006, 32013, 32019, 32026, 32031, 32037, 32043, 32051, 32058, 32069, 32076, 32083,
    32092, 32100, 32110, 32119, 32134, 32141, 32146, 32153, 32162, 32167, 32174, 32181,
    32188, 32195, 32200, 32207, 32215, 32222, 32230, 32236, 32242, 32251, 32257, 32265,
    32271, 32277, 32288, 32299, 32309, 32318, 32326, 32331, 32337, 32343, 32354, 32360,
    32368, 32376, 32383, 32390, 32397, 32406, 32411, 32421, 32429, 32435, 32443, 32452,
    32459, 32465, 32471, 32482, 32490, 32495, 32501, 32508, 32516, 32526, 32531, 32538,
    32544, 32553, 32560, 32568, 32579, 32588, 32592, 32602, 32609, 32618, 32623, 32632,
    32638, 32642, 32652, 32656, 32665, 32671, 32677, 32682, 32689, 32697, 32710, 32724,
    32736, 32747, 32759, 32773, 32785, 32792, 32798, 32806, 32813, 32819, 32828, 32837,
    32843, 32850, 32859, 32865, 32871, 32881, 32886, 32896, 32901, 32908, 32916, 32924,
    32932, 32940, 32946, 32956, 32961, 32968, 32978, 32988, 32997, 33005, 33013, 33020,
    33029, 33036, 33040, 33047, 33053, 33059, 33065, 33074, 33082, 33089, 33097, 33105,
    33112, 33119, 33133, 33144, 33155, 33163, 33171, 33176, 33188, 33194, 33199, 33208,
    33215, 33221, 33226, 33236, 33245, 33252, 33260, 33267, 33274, 33279, 33289, 33296,
    33301, 33308, 33317, 33326, 33335, 33343, 33350, 33361, 33372, 33382, 33389, 33399,
    33409, 33421, 33433, 33442, 33448, 33457, 33465, 33471, 33480, 33487, 33495, 33503,
    33507, 33518, 33527, 33534, 33539, 33546, 33555, 33562, 33570, 33576, 33582, 33591,
    33599, 33605, 33611, 33618, 33633, 33646, 33656, 33663, 33671, 33677, 33685, 33692,
    33700, 33709, 33720, 33726, 33733, 33738, 33749, 33767, 33776, 33784, 33789, 33798,
    33807, 33816, 33823, 33827, 33833, 33841, 33847, 33855, 33861, 33873, 33879, 33886,
    33896, 33902, 33910, 33916, 33926, 33936, 33949, 33959, 33968, 33974, 33988, 33992,
    33998, 34003, 34011, 34018, 34026, 34034, 34041, 34048, 34058, 34068, 34078, 34082,
    34088, 34096, 34102, 34109, 34116, 34121, 34128, 34135, 34145, 34155, 34162, 34171,
    34180, 34184, 34189, 34196, 34208, 34220, 34231, 34241, 34251, 34264, 34277, 34283,
    34294, 34302, 34306, 34312, 34318, 34322, 34330, 34338, 34346, 34354, 34362, 34369,
    34378, 34387, 34398, 34410, 34418, 34427, 34436, 34441, 34446, 34451, 34459, 34467,
    34473, 34479, 34486, 34495, 34503, 34511, 34518, 34524, 34531, 34538, 34545, 34552,
    34559, 34563, 34569, 34576, 34585, 34592, 34607, 34613, 34620, 34627, 34637, 34649,
    34656, 34666, 34671, 34683, 34696, 34708, 34719, 34728, 34737, 34745, 34753, 34760,
    34765, 34774, 34784, 34791, 34799, 34807, 34813, 34820, 34828, 34838, 34845, 34853,
    34861, 34868, 34880, 34892, 34904, 34914, 34924, 34935, 34946, 34958, 34972, 34985,
    34997, 35007, 35017, 35033, 35047, 35060, 35071, 35082, 35096, 35103, 35110, 35116,
    35126, 35133, 35140, 35146, 35154, 35161, 35168, 35174, 35182, 35189, 35203, 35210,
    35215, 35219, 35228, 35233, 35239, 35245, 35253, 35259, 35265, 35272, 35279, 35286,
    35295, 35302, 35310, 35320, 35325, 35332, 35343, 35356, 35362, 35369, 35374, 35381,
    35388, 35394, 35402, 35411, 35417, 35427, 35436, 35443, 35450, 35461, 35471, 35475,
    35483, 35491, 35498, 35506, 35515, 35521, 35530, 35535, 35541, 35550, 35560, 35569,
    35580, 35587, 35593, 35602, 35607, 35616, 35625, 35633, 35640, 35647, 35656, 35664,
    35672, 35686, 35697, 35706, 35714, 35722, 35729, 35735, 35742, 35750, 35762, 35770,
    35777, 35785, 35792, 35803, 35812, 35818, 35825, 35832, 35841, 35851, 35858, 35867,
    35874, 35884, 35890, 35897, 35908, 35916, 35926, 35936, 35943, 35957, 35967, 35975,
    35983, 35990, 35995, 36004, 36011, 36018, 36028, 36036, 36042, 36049, 36053, 36061,
    36066, 36079, 36085, 36093, 36104, 36113, 36121, 36126, 36136, 36150, 36157, 36165,
    36171, 36178, 36184, 36192, 36198, 36206, 36217, 36228, 36239, 36248, 36261, 36269,
    36284, 36291, 36297, 36304, 36313, 36319, 36327, 36335, 36343, 36356, 36369, 36377,
    36387, 36392, 36401, 36407, 36416, 36422, 36433, 36441, 36450, 36457, 36465, 36474,
    36482, 36490, 36495, 36501, 36506, 36514, 36521, 36530, 36536, 36541, 36548, 36557,
    36564, 36571, 36580, 36587, 36592, 36598, 36612, 36617, 36628, 36634, 36640, 36647,
    36651, 36659, 36665, 36672, 36681, 36687, 36692, 36701, 36705, 36716, 36724, 36733,
    36741, 36752, 36760, 36768, 36777, 36787, 36801, 36816, 36830, 36839, 36852, 36863,
    36873, 36881, 36892, 36901, 36913, 36922, 36930, 36936, 36949, 36963, 36972, 36982,
    36988, 36994, 37001, 37013, 37023, 37034, 37047, 37061, 37075, 37088, 37098, 37107,
    37116, 37124, 37133, 37143, 37152, 37158, 37164, 37174, 37192, 37202, 37211, 37216,
    37225, 37230, 37237, 37244, 37250, 37261, 37267, 37284, 37289, 37294, 37307, 37315,
    37325, 37333, 37339, 37347, 37354, 37362, 37370, 37382, 37390, 37398, 37407, 37414,
    37427, 37440, 37450, 37458, 37467, 37472, 37479, 37488, 37494, 37501, 37511, 37519,
    37530, 37536, 37548, 37560, 37574, 37586, 37596, 37607, 37621, 37635, 37653, 37662,
    37672, 37681, 37691, 37703, 37713, 37723, 37733, 37744, 37754, 37763, 37772, 37782,
    37793, 37805, 37817, 37828, 37842, 37857, 37868, 37878, 37887, 37899, 37912, 37924,
    37934, 37944, 37954, 37964, 37978, 37989, 37998, 38007, 38015, 38020, 38028, 38039,
    38046, 38053, 38060, 38066, 38070, 38077, 38086, 38097, 38107, 38116, 38128, 38137,
    38147, 38155, 38168, 38181, 38191, 38199, 38206, 38215, 38225, 38231, 38237, 38247,
    38257, 38264, 38270, 38278, 38285, 38292, 38302, 38307, 38313, 38320, 38324, 38331,
    38341, 38348, 38355, 38362, 38372, 38381, 38387, 38392, 38402, 38410, 38416, 38427,
    38436, 38443, 38452, 38465, 38473, 38479, 38487, 38496, 38505, 38511, 38516, 38523,
    38531, 38539, 38545, 38553, 38563, 38574, 38580, 38587, 38595, 38600, 38606, 38612,
    38621, 38627, 38632, 38636, 38642, 38651, 38660, 38666, 38673, 38679, 38693, 38702,
    38711, 38727, 38737, 38746, 38756, 38764, 38772, 38781, 38792, 38804, 38814, 38824,
    38830, 38838, 38845, 38849, 38859, 38868, 38875, 38883, 38889, 38896, 38903, 38914,
    38921, 38928, 38933, 38940, 38951, 38960, 38967, 38973, 38978, 38988, 38994, 39004,
    39012, 39022, 39028, 39034, 39042, 39053, 39063, 39072, 39082, 39090, 39098, 39105,
    39109, 39119, 39127, 39136, 39149, 39159, 39166, 39174, 39180, 39192, 39196, 39209,
    39215, 39220, 39224, 39229, 39248, 39260, 39273, 39282, 39287, 39293, 39299, 39305,
    39312, 39320, 39333, 39339, 39345, 39352, 39359, 39365, 39375, 39385, 39394, 39405,
    39414, 39423, 39434, 39440, 39449, 39456, 39463, 39470, 39480, 39485, 39496, 39500,
    39504, 39514, 39523, 39532, 39540, 39546, 39552, 39563, 39574, 39585, 39591, 39602,
    39607, 39618, 39623, 39629, 39639, 39644, 39653, 39661, 39672, 39681, 39687, 39693,
    39701, 39707, 39724, 39738, 39750, 39760, 39773, 39782, 39789, 39795, 39802, 39814,
    39823, 39833, 39843, 39853, 39860, 39869, 39878, 39888, 39896, 39908, 39915, 39929,
    39939, 39948, 39955, 39963, 39968, 39977, 39988, 40002, 40014, 40022, 40032, 40043,
    40050, 40061, 40066, 40071, 40078, 40084, 40094, 40104, 40110, 40119, 40128, 40139,
    40152, 40156, 40167, 40172, 40179, 40185, 40195, 40207, 40216, 40223, 40233, 40244,
    40254, 40260, 40265, 40272, 40282, 40292, 40298, 40304, 40308, 40314, 40324, 40334,
    40342, 40352, 40357, 40364, 40374, 40385, 40392, 40401, 40406, 40416, 40428, 40438,
    40448, 40462, 40471, 40480, 40495, 40506, 40515, 40524, 40540, 40551, 40562, 40566,
    40574, 40584, 40591, 40596, 40603, 40608, 40617, 40622, 40634, 40645, 40652, 40662,
    40674, 40681, 40688, 40698, 40709, 40720, 40727, 40732, 40739, 40744, 40754, 40766,
    40777, 40787, 40800, 40808, 40819, 40823, 40833, 40840, 40852, 40860, 40872, 40879,
    40890, 40899, 40908, 40922, 40936, 40948, 40958, 40966, 40979, 40985, 40994, 41003,
    41015, 41027, 41037, 41049, 41062, 41073, 41082, 41090, 41098, 41107, 41116, 41123,
    41132, 41140, 41153, 41163, 41171, 41180, 41188, 41197, 41205, 41210, 41214, 41221,
    41226, 41233, 41243, 41252, 41266, 41278, 41291, 41302, 41316, 41330, 41342, 41354,
    41367, 41380, 41387, 41401, 41405, 41410, 41414, 41422, 41428, 41433, 41440, 41447,
    41453, 41458, 41462, 41470, 41476, 41488, 41498, 41506, 41510, 41523, 41528, 41533,
    41544, 41556, 41561, 41568, 41584, 41593, 41601, 41611, 41620, 41629, 41644, 41650,
    41658, 41665, 41671, 41678, 41687, 41695, 41703, 41711, 41718, 41726, 41732, 41737,
    41745, 41753, 41765, 41777, 41791, 41804, 41814, 41819, 41826, 41833, 41837, 41841,
    41846, 41855, 41860, 41868, 41877, 41883, 41891, 41895, 41900, 41910, 41918, 41928,
    41934, 41940, 41947, 41956, 41962, 41969, 41978, 41987, 41994, 42000, 42011, 42017,
    42025, 42030, 42036, 42042, 42052, 42061, 42068, 42074, 42081, 42090, 42098, 42105,
    42114, 42122, 42129, 42145, 42152, 42160, 42165, 42171, 42176, 42183, 42190, 42199,
    42207, 42215, 42222, 42229, 42232, 42241, 42249, 42258, 42267, 42273, 42284, 42297,
    42306, 42310, 42317, 42327, 42333, 42342, 42350, 42356, 42362, 42371, 42382, 42389,
    42397, 42401, 42407, 42415, 42421, 42427, 42436, 42443, 42451, 42457, 42464, 42474,
    42482, 42488, 42494, 42501, 42510, 42517, 42524, 42534, 42545, 42553, 42564, 42571,
    42578, 42583, 42592, 42600, 42608, 42613, 42620, 42628, 42635, 42643, 42650, 42654,
    42660, 42669, 42678, 42688, 42694, 42704, 42715, 42724, 42736, 42751, 42765, 42780,
    42793, 42809, 42819, 42829, 42834, 42840, 42850, 42856, 42861, 42874, 42884, 42891,
    42897, 42910, 42919, 42930, 42937, 42944, 42953, 42958, 42967, 42972, 42979, 42985,
    42991, 42998, 43008, 43014, 43020, 43030, 43039, 43050, 43060, 43067, 43075, 43083,
    43090, 43097, 43105, 43115, 43125, 43136, 43146, 43154, 43159, 43167, 43175, 43181,
    43191, 43202, 43212, 43223, 43232, 43242, 43250, 43257, 43266, 43272, 43282, 43289,
    43298, 43306, 43312, 43319, 43323, 43333, 43339, 43345, 43349, 43358, 43370, 43382,
    43393, 43402, 43409, 43418, 43426, 43432, 43441, 43447, 43458, 43466, 43474, 43483,
    43490, 43497, 43503, 43512, 43522, 43532, 43542, 43549, 43559, 43568, 43574, 43582,
    43587, 43595, 43601, 43609, 43616, 43622, 43629, 43635, 43641, 43646, 43655, 43667,
    43676, 43688, 43695, 43704, 43715, 43724, 43731, 43742, 43755, 43767, 43774, 43780,
    43789, 43801, 43808, 43815, 43823, 43831, 43843, 43854, 43860, 43865, 43872, 43878,
    43888, 43900, 43913, 43920, 43927, 43932, 43939, 43950, 43958, 43964, 43971, 43979,
    43986, 43995, 44006, 44014, 44023, 44035, 44041, 44053, 44059, 44064, 44069, 44079,
    44084, 44092, 44101, 44108, 44120, 44131, 44138, 44145, 44152, 44159, 44168, 44176,
    44182, 44189, 44195, 44205, 44210, 44218, 44227, 44235, 44242, 44250, 44260, 44266,
    44272, 44279, 44286, 44293, 44298, 44307, 44315, 44321, 44327, 44334, 44340, 44346,
    44352, 44356, 44361, 44368, 44374, 44379, 44384, 44395, 44405, 44413, 44421, 44427,
    44432, 44448, 44456, 44462, 44473, 44481, 44486, 44493, 44501, 44510, 44519, 44528,
    44533, 44546, 44551, 44558, 44567, 44574, 44583, 44588, 44597, 44606, 44614, 44623,
    44634, 44647, 44652, 44659, 44665, 44673, 44684, 44691, 44701, 44710, 44719, 44727,
    44734, 44741, 44750, 44756, 44766, 44776, 44781, 44790, 44799, 44807, 44814, 44822,
    44830, 44839, 44847, 44858, 44867, 44873, 44884, 44893, 44904, 44915, 44921, 44930,
    44947, 44957, 44965, 44974, 44984, 44993, 45003, 45012, 45020, 45029, 45043, 45055,
    45066, 45075, 45083, 45092, 45101, 45114, 45124, 45136, 45143, 45152, 45166, 45179,
    45186, 45196, 45201, 45208, 45214, 45224, 45236, 45244, 45253, 45262, 45268, 45280,
    45287, 45298, 45311, 45320, 45327, 45336, 45349, 45356, 45366, 45375, 45384, 45395,
    45404, 45414, 45424, 45430, 45440, 45447, 45457, 45462, 45474, 45485, 45495, 45505,
    45511, 45518, 45525, 45531, 45541, 45548, 45555, 45561, 45566, 45572, 45579, 45589,
    45594, 45604, 45611, 45623, 45630, 45636, 45643, 45653, 45659, 45669, 45678, 45687,
    45696, 45705, 45712, 45716, 45723, 45731, 45744, 45755, 45765, 45771, 45780, 45790,
    45798, 45803, 45809, 45817, 45826, 45833, 45844, 45851, 45858, 45864, 45873, 45883,
    45890, 45896, 45905, 45911, 45918, 45927, 45931, 45937, 45947, 45954, 45966, 45975,
    45984, 45991, 46000, 46009, 46019, 46025, 46034, 46041, 46052, 46057, 46066, 46078,
    46089, 46098, 46107, 46115, 46124, 46133, 46140, 46146, 46152, 46158, 46165, 46173,
    46184, 46192, 46200, 46212, 46221, 46228, 46235, 46246, 46257, 46266, 46271, 46279,
    46287, 46293, 46301, 46308, 46316, 46327, 46335, 46345, 46354, 46364, 46375, 46383,
    46390, 46398, 46408, 46420, 46425, 46434, 46439, 46446, 46451, 46458, 46464, 46470,
    46480, 46491, 46498, 46508, 46519, 46531, 46539, 46550, 46557, 46567, 46573, 46580,
    46585, 46592, 46599, 46611, 46621, 46627, 46637, 46647, 46657, 46665, 46671, 46680,
    46686, 46694, 46702, 46712, 46725, 46736, 46744, 46755, 46765, 46774, 46787, 46798,
    46806, 46816, 46824, 46831, 46838, 46848, 46859, 46869, 46873, 46879, 46886, 46891,
    46898, 46903, 46908, 46917, 46924, 46930, 46949, 46954, 46965, 46978, 46985, 46993,
    47003, 47008, 47014, 47022, 47032, 47037, 47044, 47054, 47064, 47071, 47078, 47088,
    47097, 47104, 47113, 47119, 47131, 47142, 47150, 47161, 47172, 47183, 47194, 47207,
    47217, 47223, 47229, 47236, 47248, 47255, 47262, 47269, 47275, 47283, 47288, 47293,
    47300, 47305, 47311, 47316, 47322, 47331, 47342, 47347, 47355, 47361, 47368, 47377,
    47382, 47390, 47400, 47410, 47416, 47428, 47441, 47453, 47463, 47471, 47481, 47487,
    47496, 47504, 47511, 47519, 47527, 47534, 47541, 47550, 47561, 47572, 47582, 47595,
    47601, 47609, 47619, 47630, 47640, 47648, 47656, 47668, 47675, 47682, 47692, 47704,
    47715, 47723, 47732, 47740, 47751, 47760, 47770, 47780, 47788, 47796, 47805, 47815,
    47829, 47843, 47851, 47862, 47876, 47886, 47897, 47906, 47915, 47927, 47939, 47951,
    47958, 47968, 47975, 47982, 47993, 48002, 48012, 48019, 48030, 48038, 48050, 48062,
    48067, 48075, 48084, 48091, 48097, 48108, 48121, 48131, 48137, 48144, 48152, 48163,
    48169, 48175, 48181, 48192, 48204, 48213, 48220, 48226, 48232, 48241, 48248, 48256,
    48268, 48275, 48285, 48296, 48306, 48313, 48322, 48330, 48343, 48355, 48362, 48371,
    48381, 48392, 48402, 48408, 48417, 48425, 48430, 48439, 48445, 48450, 48457, 48469,
    48475, 48483, 48489, 48496, 48504, 48514, 48522, 48532, 48539, 48551, 48562, 48568,
    48577, 48586, 48595, 48602, 48611, 48623, 48634, 48643, 48655, 48665, 48678, 48688,
    48694, 48700, 48710, 48720, 48730, 48735, 48748, 48758, 48774, 48781, 48789, 48796,
    48805, 48811, 48821, 48829, 48836, 48844, 48851, 48857, 48868, 48872, 48881, 48891,
    48899, 48907, 48912, 48926, 48935, 48944, 48954, 48966, 48979, 48988, 48995, 49007,
    49018, 49027, 49035, 49043, 49053, 49061, 49083, 49092, 49101, 49108, 49118, 49125,
    49132, 49142, 49149, 49157, 49166, 49175, 49180, 49191, 49207, 49222, 49233, 49245,
    49250, 49259, 49271, 49281, 49291, 49311, 49318, 49324, 49331, 49339, 49349, 49358,
    49368, 49376, 49387, 49395, 49405, 49413, 49424, 49431, 49442, 49452, 49463, 49474,
    49485, 49495, 49502, 49512, 49520, 49532, 49541, 49553, 49567, 49572, 49585, 49595,
    49604, 49611, 49624, 49631, 49640, 49657, 49662, 49671, 49678, 49685, 49698, 49707,
    49715, 49724, 49735, 49743, 49754, 49762, 49774, 49784, 49792, 49800, 49807, 49818,
    49828, 49837, 49844, 49854, 49863, 49870, 49881, 49891, 49907, 49917, 49927, 49935,
    49943, 49951, 49961, 49971, 49984, 49998, 50006, 50015, 50023, 50031, 50042, 50051,
    50058, 50066, 50076, 50083, 50096, 50108, 50118, 50127, 50139, 50151, 50162, 50176,
    50190, 50200, 50211, 50224, 50234, 50245, 50250, 50261, 50272, 50279, 50289, 50295,
    50302, 50308, 50321, 50328, 50338, 50343, 50353, 50363, 50370, 50376, 50386, 50394,
    50405, 50421, 50432, 50443, 50457, 50470, 50481, 50494, 50504, 50515, 50524, 50535,
    50544, 50551, 50562, 50570, 50578, 50591, 50599, 50611, 50620, 50628, 50638, 50651,
    50659, 50668, 50679, 50691, 50701, 50709, 50716, 50724, 50736, 50746, 50757, 50768,
    50781, 50792, 50802, 50814, 50824, 50833, 50845, 50853, 50861, 50871, 50883, 50897,
    50911, 50922, 50932, 50950, 50962, 50971, 50980, 50988, 50996, 51004, 51013, 51026,
    51033, 51044, 51053, 51066, 51080, 51089, 51101, 51109, 51119, 51129, 51142, 51153,
    51161, 51171, 51181, 51193, 51203, 51214, 51222, 51232, 51239, 51250, 51260, 51274,
    51285, 51296, 51304, 51314, 51325, 51331, 51341, 51351, 51360, 51371, 51377, 51388,
    51402, 51413, 51423, 51433, 51446, 51459, 51470, 51482, 51495, 51508, 51519, 51531,
    51543, 51554, 51563, 51571, 51583, 51589, 51594, 51599, 51604, 51616, 51627, 51640,
    51651, 51662, 51674, 51687, 51699, 51712, 51725, 51738, 51746, 51758, 51766, 51774,
    51782, 51789, 51797, 51802, 51810, 51818, 51826, 51835, 51842, 51849, 51855, 51863,
    51870, 51880, 51885, 51891, 51895, 51900, 51907, 51916, 51924, 51933, 51937, 51943,
    51949, 51959, 51964, 51974, 51981, 51990, 51996, 52001, 52008, 52015, 52021, 52031,
    52041, 52050, 52059, 52066, 52073, 52082, 52087, 52096, 52109, 52117, 52124, 52128,
    52138, 52148, 52154, 52165, 52180, 52192, 52202, 52216, 52229, 52240, 52251, 52263,
    52273, 52282, 52293, 52307, 52317, 52329, 52341, 52352, 52361, 52373, 52386, 52395,
    52405, 52422, 52431, 52440, 52452, 52462, 52474, 52488, 52499, 52513, 52524, 52541,
    52553, 52562, 52571, 52581, 52591, 52603, 52613, 52626, 52639, 52653, 52663, 52674,
    52685, 52696, 52707, 52718, 52731, 52742, 52755, 52761, 52773, 52784, 52791, 52799,
    52806, 52815, 52822, 52830, 52836, 52846, 52854, 52862, 52870, 52884, 52891, 52904,
    52921, 52934, 52946, 52953, 52961, 52970, 52979, 52989, 53000, 53007, 53016, 53023,
    53031, 53042, 53054, 53060, 53068, 53080, 53091, 53102, 53111, 53122, 53131, 53139,
    53148, 53154, 53162, 53171, 53178, 53186, 53190, 53197, 53203, 53213, 53223, 53234,
    53246, 53256, 53268, 53279, 53286, 53295, 53306, 53316, 53323, 53330, 53337, 53343,
    53347, 53355, 53363, 53368, 53372, 53377, 53385, 53394, 53399, 53406, 53420, 53426,
    53432, 53439, 53445, 53454, 53459, 53464, 53470, 53478, 53488, 53492, 53497, 53506,
    53512, 53517, 53524, 53535, 53541, 53550, 53554, 53563, 53570, 53577, 53584, 53593,
    53604, 53612, 53616, 53623, 53630, 53636, 53642, 53649, 53658, 53670, 53682, 53689,
    53696, 53706, 53715, 53724, 53729, 53738, 53750, 53761, 53769, 53775, 53791, 53797,
    53805, 53811, 53816, 53827, 53834, 53840, 53848, 53855, 53860, 53867, 53873, 53883,
    53893, 53900, 53910, 53920, 53929, 53937, 53948, 53957, 53963, 53972, 53986, 53997,
    54004, 54017, 54024, 54031, 54035, 54044, 54052, 54060, 54067, 54076, 54082, 54091,
    54098, 54107, 54118, 54131, 54138, 54146, 54152, 54157, 54164, 54170, 54176, 54183,
    54192, 54203, 54212, 54226, 54242, 54249, 54255, 54263, 54271, 54279, 54290, 54299,
    54306, 54315, 54324, 54333, 54342, 54350, 54357, 54366, 54374, 54381, 54387, 54395,
    54403, 54409, 54413, 54419, 54425, 54432, 54439, 54446, 54460, 54467, 54478, 54482,
    54489, 54497, 54504, 54508, 54515, 54525, 54538, 54545, 54555, 54563, 54575, 54582,
    54589, 54601, 54611, 54620, 54630, 54640, 54652, 54659, 54665, 54675, 54684, 54691,
    54701, 54712, 54722, 54732, 54744, 54754, 54764, 54772, 54780, 54790, 54798, 54807,
    54814, 54822, 54829, 54838, 54846, 54856, 54864, 54869, 54879, 54885, 54892, 54901,
    54908, 54917, 54921, 54927, 54931, 54938, 54942, 54948, 54954, 54960, 54972, 54977,
    54984, 54988, 54998, 55008, 55018, 55026, 55036, 55040, 55047, 55053, 55062, 55070,
    55075, 55079, 55090, 55102, 55111, 55117, 55125, 55131, 55137, 55145, 55150, 55156,
    55162, 55167, 55174, 55180, 55187, 55196, 55204, 55214, 55226, 55235, 55244, 55252,
    55260, 55267, 55276, 55284, 55290, 55304, 55312, 55320, 55330, 55341, 55350, 55362,
    55370, 55380, 55389, 55399, 55407, 55416, 55424, 55433, 55442, 55451, 55460, 55466,
    55475, 55484, 55489, 55494, 55499, 55507, 55513, 55518, 55527, 55534, 55542, 55548,
    55558, 55567, 55574, 55584, 55596, 55602, 55607, 55614, 55620, 55631, 55643, 55654,
    55666, 55680, 55692, 55702, 55714, 55723, 55733, 55743, 55754, 55767, 55782, 55790,
    55801, 55812, 55822, 55830, 55842, 55849, 55855, 55861, 55869, 55876, 55883, 55888,
    55895, 55905, 55914, 55923, 55932, 55941, 55949, 55955, 55964, 55972, 55979, 55986,
    55993, 56000, 56006, 56013, 56023, 56033, 56040, 56051, 56062, 56067, 56074, 56085,
    56095, 56101, 56106, 56113, 56120, 56125, 56131, 56146, 56152, 56159, 56165, 56171,
    56181, 56192, 56200, 56206, 56215, 56225, 56231, 56240, 56248, 56257, 56266, 56275,
    56284, 56292, 56302, 56311, 56317, 56325, 56333, 56340, 56355, 56362, 56371, 56376,
    56383, 56391, 56401, 56406, 56413, 56422, 56431, 56439, 56447, 56454, 56461, 56471,
    56478, 56485, 56493, 56499, 56505, 56512, 56520, 56525, 56533, 56546, 56556, 56561,
    56568, 56575, 56580, 56586, 56591, 56596, 56606, 56633, 56644, 56652, 56661, 56671,
    56679, 56685, 56694, 56702, 56713, 56720, 56726, 56736, 56743, 56752, 56758, 56766,
    56774, 56780, 56785, 56796, 56805, 56812, 56819, 56828, 56833, 56841, 56853, 56857,
    56862, 56873, 56880, 56889, 56899, 56904, 56911, 56923, 56933, 56939, 56945, 56950,
    56957, 56966, 56973, 56983, 56993, 56998, 57004, 57012, 57017, 57024, 57034, 57047,
    57055, 57061, 57069, 57075, 57080, 57087, 57094, 57105, 57115, 57127, 57135, 57149,
    57157, 57165, 57170, 57178, 57189, 57198, 57208, 57216, 57224, 57234, 57239, 57248,
    57258, 57269, 57279, 57288, 57295, 57305, 57315, 57325, 57341, 57355, 57365, 57369,
    57377, 57383, 57389, 57396, 57402, 57411, 57421, 57430, 57438, 57448, 57454, 57460,
    57470, 57476, 57484, 57493, 57502, 57510, 57516, 57525, 57533, 57539, 57544, 57552,
    57561, 57567, 57575, 57581, 57586, 57593, 57605, 57615, 57628, 57635, 57644, 57648,
    57652, 57660, 57666, 57674, 57684, 57690, 57702, 57711, 57718, 57731, 57737, 57745,
    57754, 57762, 57771, 57778, 57785, 57792, 57802, 57810, 57815, 57821, 57833, 57841,
    57849, 57858, 57868, 57876, 57886, 57897, 57906, 57917, 57926, 57936, 57947, 57958,
    57965, 57973, 57979, 57997, 58011, 58021, 58031, 58039, 58052, 58060, 58067, 58078,
    58084, 58091, 58100, 58106, 58112, 58118, 58123, 58131, 58140, 58150, 58161, 58171,
    58177, 58186, 58195, 58207, 58218, 58228, 58238, 58250, 58260, 58269, 58279, 58285,
    58297, 58304, 58313, 58320, 58333, 58339, 58349, 58358, 58365, 58370, 58381, 58390,
    58400, 58408, 58415, 58431, 58437, 58445, 58452, 58459, 58467, 58473, 58482, 58489,
    58495, 58515, 58524, 58540, 58555, 58577, 58588, 58605, 58615, 58627, 58636, 58646,
    58652, 58659, 58666, 58674, 58679, 58687, 58693, 58699, 58706, 58715, 58724, 58733,
    58747, 58757, 58763, 58771, 58778, 58783, 58793, 58804, 58810, 58814, 58822, 58831,
    58845, 58852, 58859, 58867, 58872, 58881, 58888, 58896, 58902, 58915, 58927, 58933,
    58944, 58950, 58956, 58969, 58982, 58990, 58996, 59007, 59016, 59022, 59034, 59043,
    59049, 59057, 59066, 59075, 59084, 59090, 59101, 59107, 59115, 59125, 59132, 59141,
    59149, 59157, 59166, 59177, 59185, 59195, 59202, 59209, 59217, 59225, 59236, 59245,
    59250, 59257, 59263, 59268, 59274, 59285, 59293, 59303, 59312, 59324, 59337, 59347,
    59355, 59365, 59376, 59385, 59391, 59396, 59407, 59414, 59425, 59434, 59446, 59460,
    59466, 59471, 59476, 59486, 59494, 59508, 59520, 59530, 59539, 59553, 59568, 59578,
    59590, 59600, 59612, 59622, 59634, 59647, 59662, 59674, 59687, 59696, 59710, 59726,
    59738, 59750, 59762, 59773, 59786, 59797, 59808, 59813, 59823, 59834, 59838, 59846,
    59853, 59858, 59866, 59875, 59882, 59890, 59898, 59903, 59910, 59916, 59921, 59929,
    59936, 59948, 59955, 59966, 59975, 59983, 59989, 59996, 60004, 60012, 60017, 60024,
    60030, 60038, 60045, 60054, 60063, 60071, 60078, 60090, 60099, 60109, 60119, 60128,
    60136, 60144, 60153, 60162, 60170, 60177, 60185, 60196, 60203, 60215, 60224, 60232,
    60240, 60248, 60257, 60266, 60273, 60280, 60291, 60300, 60308, 60315, 60322, 60326,
    60334, 60341, 60352, 60357, 60362, 60369, 60374, 60380, 60386, 60392, 60400, 60407,
    60412, 60423, 60429, 60438, 60445, 60455, 60461, 60470, 60478, 60485, 60495, 60507,
    60514, 60523, 60530, 60539, 60546, 60557, 60563, 60573, 60580, 60590, 60599, 60610,
    60619, 60626, 60636, 60644, 60654, 60665, 60673, 60683, 60693, 60706, 60713, 60726,
    60737, 60747, 60757, 60766, 60777, 60785, 60795, 60808, 60816, 60823, 60831, 60842,
    60849, 60859, 60867, 60878, 60887, 60897, 60904, 60910, 60919, 60925, 60933, 60941,
    60952, 60963, 60975, 60988, 60997, 61006, 61015, 61022, 61029, 61035, 61039, 61053,
    61061, 61071, 61080, 61086, 61093, 61099, 61105, 61113, 61123, 61135, 61144, 61150,
    61156, 61166, 61174, 61180, 61189, 61195, 61205, 61213, 61222, 61234, 61241, 61247,
    61253, 61264, 61273, 61281, 61290, 61296, 61305, 61312, 61319, 61326, 61335, 61343,
    61351, 61361, 61367, 61375, 61385, 61401, 61407, 61412, 61422, 61429, 61437, 61446,
    61453, 61460, 61468, 61477, 61487, 61492, 61498, 61509, 61518, 61526, 61539, 61545,
    61553, 61561, 61572, 61584, 61592, 61601, 61608, 61617, 61626, 61632, 61640, 61647,
    61656, 61662, 61670, 61682, 61690, 61698, 61712, 61725, 61742, 61754, 61762, 61770,
    61779, 61786, 61792, 61797, 61806, 61812, 61822, 61828, 61839, 61845, 61849, 61854,
    61859, 61864, 61871, 61879, 61886, 61895, 61903, 61911, 61916, 61925, 61934, 61946,
    61954, 61962, 61972, 61979, 61990, 61996, 62004, 62011, 62019, 62025, 62035, 62044,
    62052, 62064, 62076, 62085, 62095, 62104, 62114, 62121, 62127, 62135, 62144, 62151,
    62158, 62167, 62172, 62182, 62188, 62199, 62209, 62216, 62221, 62234, 62239, 62249,
    62255, 62262, 62273, 62280, 62287, 62294, 62301, 62307, 62318, 62326, 62333, 62346,
    62358, 62369, 62384, 62391, 62397, 62402, 62407, 62414, 62422, 62429, 62440, 62452,
    62462, 62469, 62479, 62488, 62499, 62509, 62516, 62526, 62535, 62545, 62557, 62569,
    62580, 62590, 62599, 62611, 62623, 62634, 62643, 62654, 62662, 62672, 62678, 62685,
    62696, 62702, 62709, 62717, 62726, 62732, 62742, 62750, 62759, 62766, 62774, 62780,
    62788, 62798, 62806, 62816, 62823, 62830, 62840, 62849, 62864, 62878, 62894, 62907,
    62918, 62928, 62941, 62950, 62962, 62971, 62983, 62996, 63006, 63015, 63025, 63036,
    63046, 63053, 63059, 63064, 63071, 63080, 63089, 63095, 63100, 63112, 63123, 63140,
    63149, 63159, 63166, 63173, 63188, 63192, 63197, 63206, 63211, 63218, 63223, 63235,
    63240, 63248, 63253, 63259, 63268, 63276, 63283, 63288, 63295, 63302, 63311, 63320,
    63326, 63330, 63335, 63339, 63347, 63358, 63371, 63380, 63387, 63395, 63403, 63412,
    63417, 63422, 63430, 63437, 63446, 63456, 63463, 63469, 63477, 63485, 63491, 63496,
    63505, 63516, 63531, 63542, 63551, 63558, 63565, 63573, 63583, 63590, 63600, 63615,
    63624, 63630, 63638, 63647, 63655, 63664, 63674, 63683, 63691, 63702, 63712, 63722,
    63734, 63748, 63759, 63768, 63779, 63790, 63802, 63815, 63822, 63831, 63836, 63842,
    63848, 63855, 63863, 63872, 63881, 63889, 63897, 63906, 63919, 63924, 63931, 63937,
    63944, 63954, 63969, 63975, 63981, 63987, 63994, 64000, 64010, 64019, 64030, 64038,
    64046, 64058, 64072, 64083, 64089, 64101, 64108, 64117, 64127, 64137, 64147, 64155,
    64161, 64167, 64173, 64181, 64193, 64199, 64206, 64213, 64221, 64229, 64242, 64252,
    64266, 64277, 64291, 64303, 64310, 64317, 64326, 64335, 64347, 64362, 64368, 64380,
    64388, 64398, 64405, 64414, 64420, 64431, 64438, 64450, 64459, 64467, 64475, 64485,
    64492, 64503, 64513, 64523, 64529, 64540, 64551, 64562, 64573, 64579, 64586, 64596,
    64609, 64618, 64636, 64646, 64658, 64664, 64673, 64680, 64685, 64690, 64699, 64706,
    64713, 64724, 64735, 64743, 64752, 64764, 64768, 64774, 64779, 64785, 64793, 64802,
    64810, 64819, 64827, 64840, 64847, 64859, 64872, 64882, 64896, 64905, 64916, 64924,
    64935, 64940, 64947, 64955, 64961, 64968, 64973, 64977, 64983, 64992, 65001, 65011,
    65019, 65027, 65037, 65046, 65051, 65056, 65063, 65069, 65077, 65083, 65091, 65101,
    65109, 65119, 65125, 65133, 65147, 65159, 65169, 65178, 65191, 65199, 65209, 65217,
    65226, 65236, 65242, 65252, 65258, 65266, 65273, 65282, 65291, 65299, 65308, 65318,
    65326, 65333, 65342, 65350, 65357, 65366, 65371, 65377, 65381, 65385, 65393, 65399,
    65408, 65417, 65432, 65440, 65445, 65450, 65454, 65459, 65465, 65471, 65482, 65493,
    65508, 65524, 65538, 65550, 65559, 65573, 65594, 65604, 65608, 65615, 65620, 65627,
    65631, 65639, 65647, 65653, 65660, 65671, 65681, 65690, 65696, 65703, 65709, 65719,
    65724, 65734, 65738, 65747, 65758, 65763, 65774, 65782, 65792, 65808, 65819, 65837,
    65848, 65863, 65872, 65883, 65894, 65908, 65918, 65930, 65940, 65950, 65959, 65968,
    65984, 65996, 66006, 66016, 66020, 66040, 66047, 66071, 66093, 66098, 66104, 66111,
    66117, 66124, 66127, 66139, 66145, 66150, 66158, 66161, 66165, 66171, 66182, 66188,
    66195, 66207, 66213, 66220, 66226, 66234, 66239, 66245, 66254, 66264, 66274, 66281,
    66286, 66292, 66301, 66311, 66319, 66325, 66336, 66347, 66356, 66360, 66366, 66376,
    66382, 66389, 66396, 66403, 66410, 66419, 66428, 66434, 66440, 66446, 66453, 66462,
    66468, 66478, 66483, 66489, 66494, 66502, 66507, 66512, 66519, 66529, 66537, 66542,
    66553, 66558, 66568, 66575, 66582, 66591, 66603, 66611, 66616, 66622, 66627, 66635,
    66643, 66652, 66661, 66667, 66675, 66686, 66694, 66705, 66710, 66714, 66722, 66733,
    66744, 66753, 66764, 66781, 66786, 66793, 66799, 66805, 66811, 66819, 66826, 66834,
    66842, 66851, 66855, 66862, 66870, 66875, 66882, 66891, 66899, 66906, 66917, 66925,
    66937, 66949, 66954, 66961, 66971, 66977, 66983, 66991, 66997, 67002, 67007, 67018,
    67029, 67037, 67050, 67066, 67073, 67079, 67088, 67095, 67103, 67114, 67125, 67136,
    67147, 67158, 67164, 67171, 67180, 67191, 67200, 67211, 67217, 67225, 67230, 67244,
    67253, 67269, 67279, 67293, 67304, 67315, 67322, 67331, 67343, 67355, 67364, 67374,
    67382, 67393, 67403, 67409, 67417, 67422, 67428, 67435, 67443, 67452, 67465, 67476,
    67481, 67486, 67494, 67502, 67511, 67516, 67523, 67530, 67537, 67543, 67550, 67555,
    67568, 67579, 67588, 67595, 67601, 67611, 67620, 67626, 67633, 67641, 67648, 67657,
    67663, 67671, 67682, 67690, 67697, 67702, 67709, 67715, 67719, 67725, 67731, 67742,
    67749, 67757, 67770, 67786, 67796, 67804, 67810, 67817, 67828, 67833, 67840, 67848,
    67855, 67864, 67871, 67877, 67885, 67897, 67903, 67911, 67918, 67928, 67934, 67944,
    67954, 67963, 67973, 67980, 67989, 67999, 68005, 68012, 68018, 68024, 68033, 68040,
    68046, 68054, 68061, 68066, 68071, 68084, 68090, 68101, 68113, 68124, 68132, 68144,
    68153, 68161, 68169, 68177, 68187, 68197, 68206, 68214, 68224, 68232, 68241, 68251,
    68266, 68276, 68288, 68304, 68320, 68331, 68343, 68350, 68361, 68371, 68379, 68383,
    68391, 68401, 68411, 68424, 68447, 68457, 68469, 68482, 68496, 68506, 68520, 68525,
    68533, 68544, 68554, 68560, 68570, 68581, 68592, 68600, 68605, 68617, 68628, 68638,
    68644, 68655, 68666, 68674, 68681, 68692, 68702, 68712, 68723, 68733, 68739, 68747,
    68754, 68763, 68778, 68786, 68791, 68797, 68807, 68816, 68827, 68837, 68847, 68852,
    68868, 68875, 68884, 68892, 68899, 68909, 68918, 68928, 68940, 68948, 68957, 68965,
    68977, 68984, 68990, 69000, 69010, 69019, 69027, 69035, 69043, 69048, 69056, 69067,
    69082, 69093, 69103, 69112, 69117, 69124, 69133, 69144, 69155, 69166, 69178, 69188,
    69205, 69215, 69227, 69237, 69247, 69258, 69270, 69276, 69281, 69290, 69298, 69305,
    69313, 69322, 69327, 69334, 69340, 69348, 69354, 69360, 69365, 69374, 69381, 69389,
    69397, 69402, 69412, 69429, 69439, 69450, 69456, 69466, 69473, 69483, 69491, 69501,
    69507, 69516, 69523, 69534, 69543, 69552, 69565, 69578, 69586, 69592, 69598, 69607,
    69614, 69622, 69628, 69634, 69640, 69648, 69654, 69664, 69671, 69676, 69684, 69693,
    69702, 69710, 69718, 69724, 69731, 69741, 69750, 69756, 69766, 69774, 69780, 69786,
    69793, 69803, 69812, 69818, 69829, 69835, 69844, 69850, 69861, 69868, 69873, 69880,
    69887, 69893, 69899, 69905, 69910, 69916, 69922, 69927, 69937, 69943, 69950, 69955,
    69964, 69969, 69979, 69985, 69991, 69999, 70007, 70014, 70019, 70027, 70035, 70044,
    70054, 70067, 70076, 70087, 70093, 70097, 70104, 70110, 70117, 70122, 70130, 70137,
    70146, 70151, 70157, 70169, 70174, 70179, 70189, 70200, 70208, 70214, 70218, 70223,
    70232, 70244, 70254, 70262, 70270, 70275, 70280, 70287, 70293, 70298, 70307, 70317,
    70326, 70334, 70343, 70353, 70357, 70362, 70366, 70372, 70377, 70385, 70394, 70401,
    70410, 70419, 70431, 70438, 70447, 70455, 70463, 70471, 70476, 70484, 70493, 70505,
    70512, 70521, 70527, 70533, 70539, 70543, 70550, 70558, 70567, 70572, 70578, 70586,
    70595, 70604, 70617, 70623, 70629, 70633, 70640, 70652, 70662, 70677, 70689, 70703,
    70716, 70724, 70735, 70742, 70749, 70755, 70760, 70769, 70776, 70783, 70791, 70800,
    70809, 70816, 70822, 70837, 70844, 70853, 70860, 70867, 70875, 70882, 70892, 70902,
    70909, 70921, 70930, 70941, 70948, 70955, 70962, 70968, 70977, 70982, 70989, 70998,
    71008, 71013, 71022, 71031, 71038, 71048, 71057, 71067, 71077, 71082, 71095, 71101,
    71106, 71113, 71120, 71126, 71137, 71145, 71154, 71164, 71171, 71178, 71185, 71195,
    71205, 71215, 71221, 71227, 71239, 71247, 71260, 71270, 71278, 71287, 71295, 71304,
    71314, 71320, 71332, 71338, 71344, 71352, 71362, 71373, 71385, 71395, 71406, 71419,
    71428, 71438, 71448, 71458, 71467, 71473, 71482, 71493, 71499, 71509, 71519, 71529,
    71538, 71557, 71574, 71583, 71589, 71595, 71606, 71616, 71628, 71635, 71646, 71657,
    71669, 71679, 71689, 71697, 71707, 71716, 71729, 71749, 71756, 71764, 71772, 71777,
    71787, 71795, 71803, 71813, 71822, 71830, 71841, 71852, 71858, 71865, 71873, 71883,
    71892, 71900, 71907, 71916, 71925, 71941, 71950, 71958, 71965, 71972, 71984, 71998,
    72005, 72012, 72019, 72025, 72030, 72039, 72046, 72058, 72066, 72075, 72082, 72087,
    72096, 72106, 72112, 72124, 72135, 72142, 72151, 72158, 72169, 72178, 72185, 72196,
    72204, 72211, 72219, 72227, 72233, 72243, 72252, 72263, 72274, 72285, 72296, 72309,
    72318, 72328, 72335, 72343,
};

} // namespace

const word_list men_genitive_plurals{men_text, men_starts, 9184};
const word_list feminine_noun_stems{feminine_text, feminine_starts, 8392};

} // namespace orvena
