"""German texts of the timed writings (lessons 9 and 10) and of the endurance story (lesson
11), for the courses whose language is German, and the common words their drills choose
from. Only characters the German keyboard types without a dead key: no accents but the
umlauts, straight quotes. Each text is one paragraph; the generator wraps it to the screen."""

MORNING = """
Jeden Morgen, kurz nach sechs, geht Anna mit ihrem Hund am Fluss entlang. Um
diese Zeit ist der Weg still. Nebel liegt auf dem Wasser, und man hört nur die
Vögel im Schilf und ihre eigenen Schritte auf dem Kies. An der alten Brücke aus
Stein dreht sie um, und um sieben ist sie wieder zu Hause, mit einer Tasse
heißem Tee und den ersten Nachrichten des Tages. Es ist nur eine kleine
Gewohnheit, aber sie gibt dem ganzen Tag seinen Ton.
"""

GARDEN = """
Ein Garten lehrt Geduld. Im März gräbt man die Erde um, im April sät man, und
dann wartet man. Wochenlang scheint nichts zu geschehen. Dann bricht eines Tages
eine Reihe grüner Spitzen durch die dunkle Erde, und einen Monat später erntet
man Bohnen und Salat schneller, als man sie essen kann. Das Geheimnis ist, jeden
Tag ein wenig zu gießen, das Unkraut zu jäten, solange es jung ist, und ein Beet
nie aufzugeben, nur weil es kahl aussieht.
"""

NIGHT_TRAIN = """
Der Nachtzug an die Küste verlässt die Stadt um zehn nach elf. Die meisten
Reisenden schlafen, bevor er den Fluss überquert hat, doch ein paar bleiben im
Speisesaal des Zuges sitzen, wo die Lampen niedrig hängen und die Fenster nur die eigenen
Gesichter zeigen. Irgendwann nach Mitternacht hält der Zug an einem kleinen
Bahnhof in den Hügeln. Ein Mann in einem langen Mantel steigt ein, mit einem
Korb voller Äpfel und einem Geigenkasten, nickt dem Schaffner zu und setzt sich
an die Tür. Niemand weiß, wohin er fährt. Als um Viertel vor sechs die Sonne
über dem Meer aufgeht, ist sein Platz leer, und von ihm ist nur ein einzelner
roter Apfel auf dem Tisch geblieben.
"""

LETTERS = ["""
Briefe waren einst der einzige Weg, mit einem Menschen in der Ferne zu sprechen.
Ein Brief brauchte Tage oder sogar Wochen, bis er ankam, und so schrieben die
Leute mit Sorgfalt. Sie dachten über jeden Satz nach, bevor sie ihn zu Papier
brachten, denn zurücknehmen ließ er sich nicht. Viele Familien bewahren noch
heute Kisten mit alten Briefen auf dem Dachboden oder in einer Schublade auf:
dünne blaue Bogen von einem Sohn auf See, Karten von einem Sommer am See, einen
Zettel der Großmutter mit dem Rezept für ihren Pflaumenkuchen. Manche dieser
Kisten werden seit hundert Jahren oder länger aufgehoben.
""", """
Wenn wir sie heute lesen, hören wir die Stimmen von Menschen, die wir nie
getroffen haben. Wir erfahren, worauf sie hofften, was sie fürchteten und
worüber sie lachten. Unsere eigenen Nachrichten reisen in einer Sekunde um die
Welt, und die meisten sind eine Woche später vergessen. Vielleicht lohnt es
sich, hin und wieder einen echten Brief zu schreiben, einen, den jemand fünfzig
Jahre lang in einer Schublade aufhebt und mit einem Lächeln wieder liest. Er
muss weder lang noch klug sein; ein paar Zeilen von eigener Hand genügen.
Schreib ihn langsam, und meine jedes Wort.
"""]

LIGHTHOUSE = ["""
Neunzig Jahre lang wurde der Leuchtturm auf der Landspitze von Hand betrieben.
Zweimal in jeder Nacht stieg der Wärter die 132 Stufen des Turms hinauf, um das
Uhrwerk aufzuziehen, das die große Linse drehte, und jeden Morgen putzte er das
Messing und schnitt den Docht, damit das Licht sauber und hell brannte. Bei
Sturm blieb er bis zum Morgengrauen wach, sah dem Strahl nach, der über die
Felsen strich, und zählte die Schiffe, die sicher an ihnen vorbeizogen. In den
schlimmsten Nächten hörte er unten in der Brandung die Glocke der Boje läuten.
""", """
Der letzte Wärter, ein stiller Mann namens Thomas Weber, verließ die Spitze 1968,
als das Licht automatisch wurde. Er lebte noch dreißig Jahre im Dorf und ging
jeden Abend in der Dämmerung hinaus zu den Klippen. Die Leute sagten, er könne
nicht schlafen, bevor er das Licht habe angehen sehen. Heute ist der Turm ein
kleines Museum, und an Abenden im Sommer steigen Kinder die Stufen hinauf und
schauen über dasselbe dunkle Wasser, wo der Strahl noch immer alle zehn Sekunden
über die Felsen streicht. Die Fischer sagen, er habe sie nie im Stich gelassen.
"""]

BEES = ["""
Eine Honigbiene lebt im Sommer nur fünf oder sechs Wochen, und doch erledigt sie
in diesem kurzen Leben fast jede Arbeit, die das Volk braucht. In ihren ersten
Tagen putzt sie die Zellen und füttert die Brut. Später baut sie Waben aus
Wachs, das ihr eigener Körper bildet, bewacht den Eingang und fächelt mit den
Flügeln, damit der Stock kühl bleibt. Erst am Ende ihres Lebens fliegt sie
hinaus, um Nektar zu sammeln, und besucht auf jedem Flug Hunderte von Blüten.
Findet sie ein gutes Feld, so tanzt sie auf der Wabe: Der Winkel des Tanzes
zeigt den anderen, in welche Richtung sie fliegen sollen, und seine Länge, wie
weit. Eine Biene fliegt an einem Tag oft mehr als acht Kilometer und findet
doch immer zurück zu derselben kleinen Tür.
""", """
Die Königin lebt viel länger als die Arbeiterinnen, vier oder fünf Jahre. Sie
sammelt nie Futter und verlässt den Stock nur zur Paarung oder wenn sie einen
Schwarm in ein neues Zuhause führt. Im Frühling legt sie bis zu 2000 Eier am
Tag, jedes in eine eigene Zelle, und das Futter, das die Arbeiterinnen der Brut
geben, entscheidet, was aus ihr wird. Die Drohnen arbeiten überhaupt nicht; sie
leben nur, um sich mit einer jungen Königin zu paaren. Ein starkes Volk kann
50000 Bienen zählen, und zusammen machen sie in einem guten Jahr mehr als 25
Kilogramm Honig. Ohne sie würden viele Früchte, die wir essen, nie wachsen.
Wenn also eine Biene auf deinem Ärmel landet, bleib ruhig und lass sie ihrer
Arbeit nachgehen: Sie hat viel zu tun und wenig Zeit.
"""]

MARKET = ["""
Seit 1746 bringen die Bauern jeden Samstag ihre Waren auf den Marktplatz unserer
Stadt. Um sechs ist der Platz voller Stände: Käse und Butter von den Höfen, Eier
zu 3 Euro das Dutzend, Brot, das noch warm aus dem Ofen kommt, und Äpfel, Birnen
und Pflaumen in Kisten aus Holz. Um acht kommen die ersten Käufer mit Körben und
Taschen. Die alte Frau Fischer verkauft Honig ("den besten im ganzen Kreis", sagt
sie) und tut das seit 42 Jahren. Der junge Peter Schmidt führt den Stand mit
den Blumen &
kennt den Namen jeder Rose. Die Preise sind niedrig: 2 Pfund Pflaumen kosten
1,50 Euro, und ein Laib Brot kostet 80 Cent. Wo früher Pferde und Karren standen,
stehen heute Lieferwagen hinter der Kirche, aber die Stände sind da, wo sie vor
200 Jahren waren. Manche Familien verkaufen hier seit fünf Generationen.
""", """
Der älteste Stand gehört der Familie Meyer, deren Urgroßvater hier
1881 seinen ersten Käse für 6 Groschen verkaufte. Heute schneidet Lisa Meyer
Stücke von demselben Käse und wiegt sie auf einer Waage aus
Messing: 250 Gramm für 4,20 Euro, oder ein ganzes Pfund für 7 Euro. Auf der
anderen Seite des Platzes verkauft ein Bäcker aus dem Nachbardorf 14 Sorten Brot,
vom dunklen Roggen bis zu süßen Brötchen, und an kalten Morgen gibt
es an der Ecke heiße Suppe & Kaffee (50 Cent die Tasse) für alle, die sich
aufwärmen wollen. Um zwölf läutet die Glocke der Kirche, die Händler packen ein, und
um eins ist der Platz wieder still; nur die Tauben bleiben und suchen zwischen
den Steinen nach Krumen. Die Stände kommen jede Woche wieder, bei Regen wie bei
Sonne, und die Leute auch. Kommst du nächste Woche? Ich
komme!
"""]

ENDURANCE = [
    """
Als Maria mit der Schule fertig war, beschloss sie, mit dem Fahrrad von der
Südküste bis in den hohen Norden des Landes zu fahren, eine Reise von fast
tausend Meilen. Ihre Freunde hielten die Idee für einen Witz, und ihr Vater
sagte, sie werde in einer Woche wieder zu Hause sein. Sie verbrachte den
Frühling mit den Vorbereitungen. Sie kaufte ein Zelt, das klein genug für eine
Tasche war, zwei Wasserflaschen, einen Kocher nicht größer als eine Tasse und
einen Satz Karten für die ganze Strecke. An jedem Wochenende fuhr sie ein Stück
weiter, erst zwanzig Meilen, dann vierzig, dann sechzig, bis ihre Beine an den
Hügeln nicht mehr schmerzten. Am ersten Morgen im Juni packte sie alles auf das
Rad, gab ihrer Mutter einen Kuss und fuhr den Weg hinunter, als der Himmel noch
rosa war.
""",
    """
Die ersten Tage waren hart. In der zweiten Woche regnete es fast jeden Tag, und
der Wind blies von Norden, als wolle er sie nach Hause schieben. Ihre Kleider
wurden nie trocken, und nachts lag sie im Zelt und hörte die Tropfen auf dem
dünnen Dach. Doch langsam gewöhnte sich ihr Körper an die Arbeit. Sie lernte,
früh aufzubrechen, jede Stunde ein wenig zu essen und zu rasten, bevor sie müde
war, nicht erst danach. Sie lernte, dass der schlimmste Hügel des Tages von
unten immer steiler aussah, als er sich auf dem Weg nach oben anfühlte. Bauern
winkten von ihren Feldern, und in den Dörfern fragten alte Männer auf den
Bänken, wohin sie wolle. Als sie es ihnen sagte, schüttelten sie den Kopf und
lächelten, und manche drückten ihr einen Apfel in die Hand.
""",
    """
In der Mitte des Landes änderte sich die Gegend. Die grünen Felder wichen einem
Moor aus Heide und Stein, und die Dörfer lagen weit auseinander. Zwei Tage lang
sah sie mehr Schafe als Menschen. Am dritten Abend wurde ihr hinterer Reifen
platt, meilenweit von allem entfernt, gerade als das Licht schwand. Sie hatte
einen Schlauch als Ersatz, aber ihre Finger waren kalt, und die Pumpe passte nicht
auf das Ventil. Sie setzte sich auf eine Mauer und dachte zum ersten Mal daran
aufzugeben. Da kam ein Lieferwagen über den Hügel und hielt neben ihr. Die
Fahrerin, eine Frau mit grauem Haar und einem Hund auf dem Beifahrersitz,
flickte den Reifen in fünf Minuten, gab ihr eine Schale Suppe aus einer
Thermosflasche und erzählte ihr von einem Hof, wo sie in der Scheune schlafen
könne.
""",
    """
Der Hof gehörte einer Familie, die seit sechs Generationen in dem Tal lebte. Sie
gaben ihr ein Bett aus Stroh in der Scheune, ein heißes Bad und einen Platz am
Küchentisch, wo drei Kinder sie über den Süden ausfragten, bis ihre Mutter sie
ins Bett schickte. Am Morgen zeigte ihr der Vater den kürzesten Weg über den
Pass und warnte sie vor dem Wetter, das sich dort oben in einer Stunde ändern
könne. Er hatte recht. Auf halber Höhe verschwand die Sonne, kalter Nebel zog
herab, und sie sah kaum ein paar Meter weit. Die letzte steile Meile schob sie
das Rad, immer an den weißen Pfosten am Straßenrand entlang, und als sie auf der
anderen Seite aus der Wolke kam, lag der ganze Norden hell in der Sonne unter
ihr. Sie stand lange dort, zu glücklich, um sich zu rühren.
""",
    """
Die letzte Woche verging schnell. Die Straßen führten an Seen entlang und durch
Wälder aus Kiefern, und die Abende wurden so lang, dass sie um zehn Uhr ohne
Licht ihre Karten lesen konnte. Ihre Beine waren jetzt stark, und oft fuhr sie
achtzig Meilen am Tag. Am neunundzwanzigsten Tag erreichte sie den kleinen Hafen
am Ende der Straße, wo das Land aufhört und zwischen dir und dem Eis nur noch
das Meer liegt. Sie lehnte das Rad an eine Mauer, setzte sich auf die Steine und
sah den Booten zu, die hereinkamen. Dann rief sie ihren Vater an. "Ich bin da",
sagte sie. Es blieb lange still, dann lachte er und sagte, er habe immer gewusst,
dass sie es schaffen würde. Sie glaubte ihm nicht, aber das war ganz egal: Sie
selbst hatte es seit dem ersten harten Hügel gewusst.
""",
]

# Common words the drills choose from, besides the words of the writings above.
COMMON_WORDS = """
ab aber acht all alle allein allem allen aller alles als also alt alte alten am an andere
bequem quer typisch
anders Angst Apfel Arbeit arm Arm auch auf Auge aus Auto bald Ball Bank Bauch Baum bei beide
Bein Berg Bett Bild bin bis bist bitte blau bleiben Blatt blind Blume Boden Boot Brief
bringen Brot Brücke Bruder Buch bunt da Dach dafür damals damit danach dank dann daran
darauf das dass dein deine dem den denken denn der des dich dick die Dienstag dies diese
dir doch Dorf dort drei du dunkel dünn durch dürfen Ecke Ei ein eine einem einen einer
eins Eis Eltern Ende endlich er Erde erst erste es essen Essen etwas euch euer fahren fallen
falsch Familie Farbe fast Feder fehlen Feld Fenster Ferien fertig Fest Feuer finden Finger
Fisch flach Flasche Fleisch fliegen Fluss Frage Frau frei Freitag fremd Freund froh früh
Fuß für ganz gar Garten geben gegen gehen gelb Geld genau gern gestern gesund gibt Glas glatt
gleich Glück glücklich Gras grau groß grün gut Haar haben halb Hals halt Hand hart Hase Haus
heiß heißen helfen hell Hemd her heute hier Himmel hin hinter hoch Hof hoffen holen Holz hören
Hose Hund hundert ich Idee ihm ihn ihr ihre im immer in ins ist ja Jahr jeder jede jetzt jung
Junge kalt Kamm kann Karte Katze kaufen kaum kein kennen Kind Kirche klar Klasse klein klug
kochen Kopf Korb kommen können krank Kreis Kuchen kurz lachen Land lang langsam lassen
laufen laut leben leer legen Lehrer leicht leise lernen lesen letzte Leute Licht lieb
lieben Lied liegen links Loch los machen Mädchen mal man Mann Markt Maus Meer mehr mein
meine Mensch mich Milch mir mit Mittag Mond Montag morgen Morgen müde Mund Musik muss Mutter
nach Nacht nah Name Nase nass neben nehmen nein neu neun nicht nichts nie noch Nord null nun
nur ob oben oder offen oft ohne Ohr Onkel Ort Ost Papier Park Pferd Platz Post Rad rasch
Regen reich Reise rennen richtig Rock rot rufen ruhig rund sagen Salz Sand Satz sauber
schlafen schnell Schnee schon schön Schrank schreiben Schuh Schule schwarz schwer
Schwester sechs See sehen sehr sein seit Seite sich sie sieben sind singen sitzen so Sohn
Sommer Sonne spät spielen Sport sprechen Stadt stark Stein stellen Stern still Straße Stuhl
Stunde suchen Süd Suppe Tag Tal Tante Tasche Tasse Tee Teller Tier Tisch Tochter tot tragen
treffen trinken trocken tun Tür über Uhr um und uns unser unten unter Vater viel vier Vogel
voll vom von vor Wagen wahr Wald wann war warm warten warum was Wasser Weg weich weil weiß
weit welche Welt wenig wenn wer Wetter wie wieder Wiese will Wind Winter wir wo Woche wohnen
Wolke wollen Wort Wurst zahlen zehn zeigen Zeit Zimmer Zug zu zum zur zwei zwischen
"""

# Words joined by a mark, for the drills of a generated course's marks.
JOINED = """
schwarz-weiß deutsch-französisch süß-sauer rot-grün blau-weiß rot-weiß grün-gelb
schwarz-rot-gold ja/nein und/oder er/sie Tag/Nacht auf/zu heute/morgen
"""

# Wortgruppen für die Übungen der Wortgruppen: nur kleine Buchstaben, ohne Satzzeichen, jede
# eine ganze Wortgruppe. Vor Lektion 5 kennt der Kurs keine Großbuchstaben; darum kommen hier
# keine Hauptwörter vor. Eine Übung nimmt die Gruppen, die mit den gelernten Tasten getippt
# werden.
PHRASES = """
lass das
sag ja
das lag da
als das all
es ist still
das ist gut
sie ist da
er ist alt
er sagt ja
sie lacht laut
es ist kalt
das reicht
tu es jetzt
es tut gut
der ist klug
ich sage es dir
sie sucht lange
er lief rasch
es ist zu heiß
wir kommen bald
er wohnt hier
sie kommt morgen
das war schön
wir wissen es
es wird besser
komm bald wieder
sie waren froh
nun ist es gut
wo bist du
wer kommt mit
so ist es
er kann schwimmen
wir bleiben noch
bis morgen
warum nicht
das macht nichts
ganz und gar nicht
mehr oder weniger
immer wieder
nach und nach
bitte sehr
es ist schon spät
ich bin müde
sie spielt gern
zu spät
viel zu früh
quer über den platz
so gut wie nie
hin und zurück
typisch für ihn
""".strip().split("\n")

# Ganze Sätze für die Übungen der Großbuchstaben und der Sätze: ein großer Anfang, ein Punkt
# am Ende.
SENTENCES = """
Der Hund schläft im Garten.
Die Sonne scheint.
Anna geht jeden Morgen an den Fluss.
Der Zug fährt um elf Uhr ab.
Im April sät man Bohnen und Salat.
Die Kinder spielen auf der Wiese.
Ein kalter Wind weht von Norden.
Der Bäcker verkauft warmes Brot.
Wir trinken Tee auf der Terrasse.
Die Biene fliegt von Blüte zu Blüte.
Der Wärter steigt die Treppe hinauf.
Am Samstag ist Markt auf dem Platz.
Es regnet die ganze Nacht.
Die meisten Reisenden schlafen schon.
Schreiben Sie den Brief langsam.
Im Fenster brennt ein Licht.
Unsere Nachbarin hat Hühner und eine Ziege.
Die Straße führt steil über den Pass.
Niemand wusste, wohin der Fremde fuhr.
Im Tal liegt tiefer Schnee.
Er fand eine alte Karte auf dem Dachboden.
Das Boot kam mit einem guten Fang zurück.
Maria fuhr mit dem Rad an der Küste entlang.
Die Klasse macht einen Ausflug ins Museum.
Hinter der Kirche biegen Sie links ab.
Der Kuchen steht auf dem Tisch.
Meine Schwester singt in einem Chor.
Der Himmel ist blau und klar.
""".strip().split("\n")

# Für den Teil über Akzente in Lektion 7: Wörter, die das Deutsche aus anderen Sprachen
# mit ihrem Akzent übernommen hat, und ganze Sätze mit ihnen.
ACCENT_WORDS = """
Café Cafés Crêpe Crêpes Château Exposé Soufflé Varieté Attaché Kommuniqué Pappmaché
Chicorée Dragée passé voilà
""".split()

ACCENT_SENTENCES = """
Im Café am Markt gibt es heute Crêpes mit Zucker.
Zum Nachtisch backt mein Vater ein Soufflé.
Das Château liegt mitten in den Weinbergen.
Im Varieté tritt heute Abend ein Zauberer auf.
Die Klasse bastelt Masken aus Pappmaché.
Wir kaufen zehn Briefmarken à 95 Cent.
Das Exposé für unser Projekt ist fertig.
""".strip().split("\n")

# Für den Teil über AltGr: die Zeichen, wie man sie schreibt, eine Adresse, ein Verweis, eine
# Menge, ein Dateipfad, Maßangaben, Anführungszeichen.
ALTGR_USES = """
vorname.nachname@schule.de
sekretariat@schule.de
[1]
[2]
{a, b}
{1, 2, 3}
C:\\Ordner\\Briefe
~/Briefe
ja | nein
60 m²
½ Liter Milch
»Guten Tag«
""".strip().split("\n")


# Kurze Anwendungen der Zeichen, die zwischen oder um Wörter stehen, wie man sie schreibt: für
# die Zeilen von Lektion 7, die jedes Zeichen im Gebrauch zeigen (courses/generated.py).
SYMBOL_PHRASES = {
    "(": ["(siehe unten)", "(am Montag)", "(nicht immer)", "(wenn es geht)"],
    '"': ['"Guten Morgen"', '"danke schön"', '"bis bald"', '"ich weiß"'],
    "&": ["Müller & Söhne", "Salz & Pfeffer", "Schmidt & Co."],
    "|": ["ja | nein", "an | aus"],
}
