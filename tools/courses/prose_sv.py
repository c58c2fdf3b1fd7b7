"""Swedish texts of the timed writings (lessons 9 and 10) and of the endurance story (lesson
11), for the courses whose language is Swedish, and the common words their drills choose from.
Only characters the Swedish keyboard types without a dead key: å ä ö, but no é, straight
quotes. Each text is one paragraph; the generator wraps it to the screen."""

MORNING = """
Varje morgon, strax efter sex, går Klara ut med hunden längs ån. Vid den tiden är
stigen stilla. Dimman ligger över vattnet, och man hör bara fåglarna i vassen och
hennes steg i gruset. Vid den gamla bron av sten vänder hon, och vid sju är hon hemma
igen med en kopp varmt te och dagens första nyheter. Det är en liten vana, men den
sätter tonen för hela dagen.
"""

GARDEN = """
En trädgård lär en tålamod. I mars vänder man jorden, i april sår man fröna, och
sedan väntar man. I flera veckor verkar ingenting hända. Så en dag tittar en rad
gröna spetsar upp ur den mörka jorden, och en månad senare plockar man bönor och
sallad fortare än man hinner äta upp dem. Hemligheten är att vattna lite varje dag,
att rensa ogräset medan det är litet och att aldrig ge upp en rad som ser tom ut.
"""

NIGHT_TRAIN = """
Det sena tåget till havet lämnar staden fem i elva. De flesta resenärer sover innan det
har passerat älven, men några blir kvar vid borden i den främre vagnen, där lamporna är svaga
och fönstren bara visar deras egna ansikten. Någon gång efter midnatt stannar tåget
vid en liten station bland kullarna. En man i lång rock stiger på med en korg äpplen
och en fiol i ett svart fodral, nickar åt konduktören och sätter sig vid dörren.
Ingen vet vart han ska, och ingen frågar honom
heller. När solen går upp över havet, kvart i sex, är hans plats tom, och av honom
finns bara ett enda rött äpple kvar på bordet.
"""

LETTERS = ["""
Förr i tiden var brev det enda sättet att tala med någon som bodde långt bort. Ett
brev tog dagar, ibland veckor, på sig att komma fram, och därför skrev man
omsorgsfullt. Man tänkte igenom varje mening innan man satte den på papperet,
eftersom det inte gick att ta tillbaka den. Många familjer har fortfarande lådor med
gamla brev på vinden eller i en låda i byrån: tunna blå ark från en son till sjöss,
vykort från en sommar vid sjön, en lapp från en farmor med receptet på hennes
bästa kaka. En del av lådorna har sparats i hundra år eller mer.
""", """
När vi läser dem i dag hör vi rösten hos människor vi aldrig har träffat. Vi får
veta vad de hoppades på, vad de var rädda för och vad som fick dem att skratta. Våra
egna meddelanden far jorden runt på en sekund, och de flesta är borta en vecka
senare. Det är nog värt att då och då skriva ett riktigt brev, ett brev som någon
skulle kunna spara i en låda i femtio år och läsa igen med ett leende. Det behöver
inte fylla långa sidor eller vara märkvärdigt; några rader för hand räcker. Ta dig
tid att skriva det långsamt, och tänk på varje ord.
"""]

LIGHTHOUSE = ["""
I nittio år sköttes fyren ute på udden för hand. Två gånger per natt gick
vaktaren uppför tornets 132 trappsteg för att dra upp verket som fick den stora
linsen att snurra, och varje morgon putsade han mässingen och klippte veken så att
lågan skulle brinna klar och stark. I hårt väder vakade han till gryningen, följde
strålen som svepte över klipporna och räknade fartygen som gick säkert förbi ute
till havs. De värsta nätterna hörde han bojens klocka ringa i de höga vågorna nedanför
tornet.
""", """
Den siste vaktaren, en lugn man som hette Lars, lämnade udden 1968, när fyren
blev automatisk. Han bodde kvar i byn i trettio år till och gick varje kväll i
skymningen ut till klipporna. Folk sade att han inte kunde somna förrän han hade
sett ljuset tändas. I dag är tornet ett litet museum, och på sommarkvällarna
klättrar barnen uppför trappan för att titta ut över det mörka havet, där
strålen fortfarande sveper över klipporna var tionde sekund. Fiskarna säger att
den aldrig har svikit dem.
"""]

BEES = ["""
Ett bi lever bara fem eller sex veckor på sommaren, och ändå gör det under sitt
korta liv nästan alla sysslor som kupan behöver. De första dagarna städar det
cellerna och matar larverna. Senare bygger det nya celler av vax som den egna kroppen
gör, vaktar ingången till kupan och fläktar med vingarna för att hålla den sval.
Först i slutet av sitt liv flyger det ut för att samla nektar, och på varje tur
besöker det hundratals blommor. När det hittar ett bra fält dansar det bland de andra:
dansens vinkel visar de andra åt vilket håll de ska flyga, och dess längd säger dem
hur långt det är. Ett bi kan flyga mer än åtta kilometer på en enda dag, och det
hittar alltid tillbaka till den lilla porten i sin kupa.
""", """
Drottningen lever mycket längre än arbetarna, fyra eller fem år. Hon samlar aldrig
mat och lämnar kupan bara för att para sig eller för att leda en svärm till ett nytt
hem. På våren kan hon lägga 2000 ägg på en dag, ett i varje cell, och den mat som
arbetarna ger larverna avgör vad de blir. Drönarna arbetar inte alls; de lever bara
för att para sig med en ung drottning. Ett starkt samhälle kan räkna 50000 bin, och
tillsammans gör de mer än 25 kilo honung under ett gott år. Utan dem skulle många av
de frukter vi äter aldrig växa. Så när ett bi landar på din ärm, håll dig lugn och
låt det sköta sitt arbete: det har mycket att göra och ont om tid.
"""]

MARKET = ["""
Sedan 1746 har bönderna varje lördag kört sina varor till torget i vår stad. Vid
sex är torget fullt av stånd: ost och smör från gårdarna, färsk mjölk för 12 kronor
litern, bröd som fortfarande är varmt från ugnen, och äpplen, päron och plommon i
lådor av trä. De första kunderna kommer vid åtta med korgar och kassar. Gamla fru Rosa
har sålt honung ("den bästa i hela länet", säger hon) i 42 år. Unga Erik sköter
ståndet med blommor & kan namnet på varje ros. Priserna är låga: 2 kilo plommon kostar
30 kronor, och en limpa 25 kronor. Där det förr stod hästar och kärror står nu
bilar, men stånden finns kvar där de stod för 200 år sedan. En del familjer har
sålt sina varor här i fem generationer. Många kommer lika mycket för att prata
som för att handla, och ingen går hem tomhänt.
""", """
Det äldsta ståndet är familjen Berg, vars farfars far sålde sin första ost här 1881
för 6 öre. I dag skär Anna Berg bitar av samma ost med den gamla tråden och väger dem
på en våg av mässing: 250 gram för 45 kronor, eller ett helt kilo för 160 kronor.
Mitt emot säljer en bagare från byn intill 14 sorters bröd, från mörkt bröd av råg till
bullar med russin, och kalla morgnar står en bil i hörnet och säljer varm soppa &
kaffe (10 kronor koppen) till dem som behöver värma sig. När kyrkklockan slår tolv
packar försäljarna ihop; vid ett är torget tyst igen, och bara duvorna är kvar. Stånden kommer tillbaka varje
vecka, i regn och i sol, och folket med dem. Det är en plats där alla känner alla och där ingen har bråttom. Kommer du nästa
lördag? Det gör jag!
"""]

ENDURANCE = [
    """
När Maria hade gått ut skolan bestämde hon sig för att cykla från havet i söder
ända upp till landets nordligaste del, en resa på nästan sexton hundra kilometer.
Hennes vänner trodde att det var ett skämt, och hennes pappa sade att hon skulle
vara hemma igen inom en vecka. Hon ägnade våren åt att förbereda sig. Hon köpte ett
tält så litet att det fick plats i en väska, två flaskor för vatten, ett kök som inte
var större än en kopp och kartor över hela vägen. Varje helg cyklade hon lite
längre, först trettio kilometer, sedan sextio, sedan hundra, tills benen inte
längre gjorde ont i backarna. Första morgonen i juni lastade hon allt på cykeln,
kramade sin mamma och rullade i väg nedför vägen medan himlen ännu var rosa.
""",
    """
De första dagarna var tunga. Det regnade nästan hela andra veckan, och vinden blåste
från norr som om den ville skicka hem henne igen. Kläderna torkade aldrig, och om
nätterna låg hon i tältet och lyssnade på dropparna mot duken. Men så småningom
vande sig kroppen vid ansträngningen. Hon lärde sig att ge sig i väg tidigt, att
äta lite varje timme och att vila innan hon blev trött, inte efteråt. Hon lärde sig
att dagens värsta backe alltid såg brantare ut nerifrån än den var när man väl
cyklade uppför den. Bönder vinkade till henne från sina fält, och i byarna frågade
gamla män på bänkarna vart hon var på väg. När hon berättade det skrattade de
stilla, och en del stack ett äpple i handen på henne.
""",
    """
Mitt i landet ändrade landskapet karaktär. De gröna fälten fick ge plats åt hedar
av ljung och sten, och byarna låg långt ifrån varandra. I två dagar såg hon fler
får än människor. Den tredje kvällen fick hon hål på bakhjulet, långt från
allt, just när ljuset började försvinna. Hon hade en extra slang, men fingrarna var
kalla och pumpen passade inte på ventilen. Hon satte sig på en låg mur av sten och
tänkte för första gången på att ge upp. Då kom en liten bil över backen och stannade
bredvid henne. Föraren, en kvinna med grått hår och en hund i framsätet, lagade hjulet
på fem minuter, gav henne en skål varm soppa och berättade om en gård där
hon kunde sova i ladan.
""",
    """
Gården tillhörde en familj som hade bott i dalen i sex generationer. Hon fick en
bädd av halm i ladan, ett varmt bad och en plats vid bordet i köket, där tre barn
frågade ut henne om södern tills deras mamma skickade dem i säng. På morgonen visade
pappan henne den kortaste vägen över passet och varnade henne för vädret, som kunde
slå om på en timme däruppe. Han hade rätt. Mitt i backen försvann solen, en kall
dimma sänkte sig, och hon såg bara några meter framför sig. Hon ledde cykeln den
sista kilometern, den brantaste, och följde de vita stolparna vid kanten av vägen, och när
hon kom ut ur molnet på andra sidan låg hela norra landet under henne i solskenet.
Hon stod kvar där länge, alltför lycklig för att röra sig.
""",
    """
Den sista veckan gick fort. Vägarna följde sjöar och gick genom skogar av tall, och
kvällarna blev så långa att hon kunde läsa kartorna klockan tio utan lampa. Benen
var starka nu, och hon cyklade ofta över hundra kilometer om dagen. Efter
tjugonio dagar nådde hon den lilla hamnen vid vägens slut, där landet tar slut
och bara havet finns mellan dig och isen. Hon ställde cykeln mot en vägg, satte sig
på stenarna och såg båtarna komma in. Sedan ringde hon sin pappa. "Jag är framme",
sade hon. Det blev tyst länge, sedan skrattade han och sade att han alltid hade
vetat att hon skulle klara det. Hon trodde honom inte, men det spelade ingen roll:
hon hade vetat det sedan den första tunga backen.
""",
]

# Common words the drills choose from, besides the words of the writings above.
COMMON_WORDS = """
alla allt alltid andra arbete bad bak bara barn bil bild blad blå blomma bok bord bra bro
bröd bäck bär båt dag dal dam de dag del den det dig djur dricka du där dörr eld eller en
ett fall far fara farfar fast fem fin finger fisk fjäll flicka flod folk fot fram fråga
fri frukt fröken fågel får färg föda först gata ge glad glas god gran grön gul gå gård
gås hage hall hals hand hatt hav hel hem hjul hos hund hus hjälp hö höst idag igen inne
is ja jag jord jul kaffe kall katt klass klocka kläder kniv ko kort kul kung kväll kö
lag lampa land lada lek lera lilla liv ljus lov lugn lust lång låda läsa löv mamma mat
mark med mellan mest mjölk moln mor morgon mun mus mycket mål måne natt ned nej ni norr
ny nål nöt och ofta olja om ord ost pappa papper park penna plats pojke på rad regn resa
ring ros röd saga salt sand se sex sida sjö sju skog skola sköld sol som sommar sova sten
stol stor strand stuga sur syster säng söder tak tala tid till tio tre träd tåg tält
ugn under upp ut vagn vald varm vatten vecka vi vind vinter väg vän vänster väska år åtta
äga äpple äta ö öga öl öra öst öster över
"""

# Words joined by a mark, for the drills of a generated course's marks.
JOINED = """
nord-syd öst-väst svensk-finsk blå-gul röd-vit
"""

# Ordgrupper för övningarna med ordgrupper: med gemener, utan skiljetecken, var och en en hel
# grupp. En övning tar dem som kan skrivas med de tangenter som redan är inlärda; de första
# använder bara grundradens bokstäver och några till.
PHRASES = """
ett glas
alla dagar
den gröna dalen
ett stort träd
i skogen
det tar tid
en tid till
den sista dagen
till sist
ett tält till
det dröjer
det är sent
vid åns strand
den stora staden
en kall vinter
en varm sommar
ett rött äpple
en kopp te
i den gamla byn
vid bordet
över bron
i regnet
under natten
en korg äpplen
ett litet hus
mitt i byn
längs vägen
det nya året
efter en stund
en lång natt
på andra sidan
vid vägens slut
hela dagen
den lilla hamnen
ute på havet
en gammal bro
i hela staden
nu och då
lite längre bort
ingen vet
varje dag
""".strip().split("\n")

# Hela meningar för övningarna med versaler och meningar: versal i början, punkt i slutet.
SENTENCES = """
Katten sover på sängen.
Det är fint väder i dag.
Vi reser i morgon.
Tåget går om en timme.
Klara går ut med hunden längs ån.
Barnen leker i trädgården.
En kall vind blåser från norr.
Bagaren säljer varmt bröd.
Vi dricker te på altanen.
Bina flyger från blomma till blomma.
Fyrvaktaren går uppför trappan i tornet.
Torget har marknad varje lördag.
Det regnar hela natten.
De flesta resenärer sover.
En man stiger på tåget med en korg äpplen.
En lampa lyser i huset.
Vår granne har höns och en get.
Vägen går upp mot passet.
Ingen vet vart han ska.
Snön täcker hela dalen.
Hon hittade en gammal karta på vinden.
Båten kommer in i hamnen före natten.
Maria cyklar längs kusten.
Sväng till vänster efter bron.
Brödet ligger på bordet.
Min vän sjunger i en kör.
Himlen är blå och klar.
Hon läser en bok i trädgården.
""".strip().split("\n")

# För delen om AltGr i lektion 7: tecknen som man skriver dem, en adress, en hänvisning, en
# mängd, en sökväg, priser.
ALTGR_USES = """
förnamn.efternamn@skolan.se
expedition@kommunen.se
[1]
[2]
{a, b}
{1, 2, 3}
C:\\Dokument\\Brev
C:\\Bilder
ja | nej
£20
$15
""".strip().split("\n")


# Korta exempel på tecken som står mellan eller runt ord, så som man skriver dem: för raderna
# i lektion 7 som visar varje tecken i bruk (courses/generated.py).
SYMBOL_PHRASES = {
    "(": ["(se nedan)", "(på morgonen)", "(inte än)", "(om du kan)"],
    '"': ['"god morgon"', '"tack så mycket"', '"vi ses"', '"jag vet"'],
    "&": ["Berg & Son", "salt & peppar"],
    "|": ["ja | nej", "på | av"],
}
