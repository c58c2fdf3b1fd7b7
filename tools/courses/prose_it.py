"""Italian texts of the timed writings (lessons 9 and 10) and of the endurance story (lesson
11), for the courses whose language is Italian, and the common words their drills choose from.
Only characters the Italian keyboard types: à è é ì ò ù on their keys, but no accented capital
(code page 437 has none of À È Ì Ò Ù), straight quotes. Each text is one paragraph; the
generator wraps it to the screen."""

MORNING = """
Ogni mattina, poco dopo le sei, Chiara porta a spasso il cane lungo il fiume. A
quell'ora il sentiero è tranquillo. La nebbia copre l'acqua, e si sentono soltanto
gli uccelli tra le canne e i suoi passi sulla ghiaia. Al vecchio ponte di pietra
torna indietro, e verso le sette è di nuovo a casa con una tazza di tè caldo e le
prime notizie del giorno. Si tratta di una piccola abitudine, ma dà il tono a tutta la
giornata.
"""

GARDEN = """
Un orto insegna la pazienza. A marzo si vanga la terra, ad aprile si seminano i
semi, e poi si aspetta. Per settimane sembra che non succeda niente. Poi un giorno
una fila di punte verdi spunta dalla terra scura, e un mese dopo si raccolgono
fagiolini e insalata in tale quantità che nessuno riesce a mangiare tutto. Il
segreto è innaffiare un poco ogni giorno, togliere le erbacce finché sono giovani e non
abbandonare mai un pezzo di terra che sembra vuoto.
"""

NIGHT_TRAIN = """
Il treno di notte per il mare lascia la città alle undici e dieci. Quasi tutti i
viaggiatori dormono prima che attraversi il fiume, ma alcuni restano nella carrozza
ristorante, dove le luci sono basse e i vetri mostrano soltanto i loro volti.
Dopo la mezzanotte il treno si ferma in una piccola stazione tra le colline. Sale un
uomo con un lungo cappotto, una cesta di mele e la custodia di un violino, fa un
cenno al controllore e si siede vicino alla porta. Nessuno sa dove vada. Quando il
sole sorge sul mare, alle sei meno un quarto, il suo posto è vuoto, e di lui resta
soltanto una mela rossa sul tavolino.
"""

LETTERS = ["""
Un tempo le lettere erano il solo modo per parlare con qualcuno lontano. Una
lettera impiegava giorni, a volte settimane, per arrivare, e così si scriveva con
cura. Si pensava a ogni frase prima di metterla sulla carta, perché non c'era modo
di riprenderla. Molte famiglie conservano ancora in soffitta o in un cassetto
scatole di vecchie lettere: sottili fogli azzurri di un figlio in mare, cartoline
di una vacanza al lago, un biglietto della nonna con la ricetta della sua torta di
prugne. Alcune di quelle scatole sono custodite da cento anni o più.
""", """
Leggendole oggi, sentiamo la voce di persone che non abbiamo mai conosciuto.
Scopriamo che cosa speravano, che cosa temevano e che cosa le faceva ridere. I
nostri messaggi fanno il giro del mondo in un secondo, e quasi tutti spariscono
una settimana dopo. Forse vale la pena di scrivere ogni tanto una vera lettera, una
lettera che qualcuno potrebbe tenere per cinquant'anni in un cassetto e rileggere
con un sorriso. Non deve riempire lunghe pagine né essere brillante; bastano poche
righe scritte a mano. Prenditi il tempo di scriverla piano, e pensa a ogni parola.
"""]

LIGHTHOUSE = ["""
Per quasi un secolo il faro di Punta dei Gabbiani funzionò a mano. Due volte per notte
il guardiano saliva i 132 gradini della torre per caricare il meccanismo che
faceva girare la grande lente, e ogni mattina lucidava l'ottone e spuntava lo
stoppino perché la fiamma restasse chiara e viva. Con il mare grosso vegliava fino
all'alba, seguendo con gli occhi il fascio di luce che spazzava gli scogli e
contando le navi che passavano al largo senza pericolo. Nelle notti peggiori
sentiva suonare la campana della boa tra le onde ai piedi della torre.
""", """
L'ultimo guardiano, un uomo tranquillo di nome Luigi, lasciò la punta nel 1968,
quando il faro diventò automatico. Visse ancora trent'anni nel paese e ogni sera,
al tramonto, camminava fino alle scogliere. La gente diceva che non riusciva a
dormire prima di aver visto accendersi la luce. Oggi la torre è un piccolo museo,
e nelle sere estive i bambini salgono i gradini per guardare il mare scuro, dove
il fascio spazza ancora gli scogli ogni dieci secondi. I marinai dicono che non li
ha mai traditi.
"""]

BEES = ["""
Un'ape vive soltanto cinque o sei settimane in estate, eppure in questa breve vita
fa quasi tutti i lavori di cui l'alveare ha bisogno. Nei primi giorni pulisce le
celle e nutre le larve. Più tardi costruisce nuove celle con la cera prodotta dal
suo stesso corpo, sorveglia l'ingresso dell'alveare e batte le ali per tenerlo
fresco. Solo alla fine della vita esce a cercare il nettare, e a ogni viaggio
visita centinaia di fiori. Quando trova un buon campo, danza davanti alle compagne: l'angolo della
danza indica alle altre in quale direzione volare, e la sua durata dice loro a
quale distanza. Un'ape può volare per ore lontano da casa, e
ritrova sempre la piccola porta del suo alveare.
""", """
La regina vive molto più a lungo delle altre api, quattro o cinque anni. Non
raccoglie mai cibo e lascia l'alveare solo per il volo nuziale o per guidare uno sciame verso una
nuova casa. In primavera può deporre 2000 uova in un giorno, ciascuna nella sua
cella, e il cibo che le altre api danno alle larve decide che cosa diventeranno. I
maschi non lavorano affatto; vivono solo per fecondare una giovane regina. Un
alveare forte può contare 50000 api, e insieme producono più di 25 chili di miele in
una buona annata. Senza di loro, molti dei frutti che mangiamo non arriverebbero
mai sulle nostre tavole. Perciò, quando un'ape si posa sulla tua manica, stai calmo e lasciala
lavorare: ha molto da fare e poco tempo.
"""]

MARKET = ["""
Dal 1746 i contadini portano ogni sabato i loro prodotti nella piazza del mercato
della nostra città. Verso le sei la piazza è piena di banchi: formaggio e burro
delle fattorie, latte fresco della mattina, pane ancora caldo di forno, e mele,
pere e prugne in cassette di legno. I primi clienti arrivano verso le otto con
cesti e borse. La vecchia signora Rosa vende miele ("il migliore della valle", dice
lei) da 42 anni. Il giovane Marco tiene il banco dei fiori & conosce il nome di ogni
rosa. I prezzi sono bassi: 2 chili di prugne costano poco, e un pane 80
centesimi. Dove un tempo c'erano cavalli e carri oggi ci sono furgoni, ma i
banchi sono rimasti dove stavano 200 anni fa. Alcune famiglie vi vendono da cinque
generazioni, e i nonni insegnano ai nipoti il mestiere.
""", """
Il banco più antico è quello dei formaggi della famiglia Bianchi, il cui bisnonno
vendette qui il suo primo formaggio nel 1881 per 6 soldi. Oggi Maria Bianchi taglia
le fette con il filo di sempre e le pesa su una bilancia di ottone: 250 grammi, 500 grammi o un chilo intero
(il prezzo cambia con la stagione). Di fronte, un fornaio del paese vicino
vende 14 tipi di pane, dalla segale scura ai dolci con l'uva passa, e nelle
mattine fredde un furgone all'angolo serve minestra calda & caffè (80 centesimi la tazza)
a chi ha bisogno di scaldarsi. Quando la campana della chiesa suona mezzogiorno, i
venditori smontano i banchi; verso l'una la piazza è di nuovo tranquilla. I banchi
tornano ogni settimana, con la pioggia o con il sole, e la gente pure. Ci sarai
anche tu sabato prossimo? Io sì!
"""]

ENDURANCE = [
    """
Finita la scuola, Marta decise di andare in bicicletta dal mare, a sud, fino al
lontano nord del paese, un viaggio di quasi un mese. Gli amici
presero l'idea per uno scherzo, e suo padre disse che sarebbe tornata entro una
settimana. Lei passò la primavera a prepararsi. Comprò una tenda tanto piccola da
stare in una borsa, due borracce, un fornello non più grande di una tazza e le
carte di tutto il percorso. Ogni fine settimana usciva in bicicletta un poco più a lungo,
prima per due ore, poi per quattro, poi per tutto il giorno, finché le gambe non le fecero più male
in salita. La prima mattina di giugno caricò tutto sulla bicicletta, abbracciò la
madre e scese per la strada quando il cielo era ancora rosa.
""",
    """
I primi giorni furono duri. Piovve quasi per tutta la seconda settimana, e il vento
soffiava da nord come se volesse farla tornare a casa. I vestiti non si asciugavano
mai, e di notte restava sdraiata nella tenda ad ascoltare le gocce sulla tela. Ma a
poco a poco il corpo si abituò alla fatica. Imparò a partire di buon'ora, a
mangiare qualcosa ogni ora e a riposarsi prima della stanchezza, non dopo. Imparò
che la salita peggiore della giornata sembrava sempre più ripida vista dal basso. I contadini la salutavano dai campi, e nei paesi
gli anziani seduti sulle panche le chiedevano dove andasse. Quando glielo diceva,
ridevano piano, e alcuni le mettevano una mela in mano.
""",
    """
A metà del paese il paesaggio cambiò. I campi verdi lasciarono il posto a pascoli
brulli e sassosi, e i paesi erano lontani l'uno dall'altro. Per due giorni vide
più pecore che persone. La terza sera la ruota posteriore si forò, lontano da
tutto, proprio mentre la luce calava. Aveva una camera d'aria di scorta, ma le dita
erano fredde e la pompa non si attaccava alla valvola. Si sedette su un sasso e,
per la prima volta, pensò di lasciar perdere. Allora un furgone passò la collina e
si fermò accanto a lei. Al volante c'era una donna dai capelli grigi con un cane
sul sedile accanto; riparò la ruota in cinque minuti, le diede una scodella di
minestra calda e le parlò di una fattoria dove avrebbe potuto dormire.
""",
    """
La fattoria era di una famiglia che viveva nella valle da sei generazioni. Le
diedero un letto di paglia nel granaio, un bagno caldo e un posto al tavolo della
cucina, dove tre bambini la riempirono di domande sul sud finché la madre non li
mandò a letto. Al mattino il padre le mostrò la strada più breve per il passo e la
mise in guardia contro il tempo, che lassù poteva cambiare in un'ora. Aveva
ragione. A metà salita il sole sparì, scese una nebbia fredda, e lei vedeva solo a
pochi metri. Spinse la bicicletta per l'ultimo tratto, il più ripido, seguendo
i paracarri bianchi sul bordo della strada, e quando uscì dalla nuvola sull'altro
versante, tutto il nord si stendeva sotto di lei, nel sole. Rimase lì a lungo,
troppo felice per muoversi.
""",
    """
L'ultima settimana passò in fretta. Le strade correvano lungo i laghi e attraversavano
boschi di pini, e le sere si facevano così lunghe che alle dieci poteva leggere le
carte senza lampada. Ora le gambe erano forti, e spesso restava in sella dalla mattina
alla sera. Dopo quasi un mese raggiunse il piccolo porto alla fine
della strada, dove finisce la terra e tra te e il ghiaccio resta soltanto il mare.
Appoggiò la bicicletta a un muro, si sedette sulle pietre e guardò rientrare le
barche. Poi chiamò il padre. "Sono arrivata", disse. Ci fu un lungo silenzio, poi
lui rise e disse che aveva sempre saputo che ce l'avrebbe fatta. Lei non gli
credette, ma non aveva nessuna importanza: lo sapeva dalla prima dura salita.
""",
]

# Common words the drills choose from, besides the words of the writings above.
COMMON_WORDS = """
acqua aiuto albero alto altro amica amico anche andare anno aprile aria arte aspetta
attento autunno avere azzurro bagno bambino banco barca basso bello bene bere bianco
biscotto bocca così lì dì lunedì martedì mercoledì giovedì venerdì partì finì dormì uscì
sentì capì borsa bosco braccio breve brutto buono caffè caldo calma calmo cambio camera
campo cane canto capo carta casa caso cena cento cercare che chiave chiesa chiuso ciao cibo
cielo cinema cinque città classe colore come compito corpo corsa cosa costa cuore dado danza
dare data dente destra dieci dire dito dolce domani donna dopo dorme dove due dunque ecco
erba esame estate età fame famiglia fare faro fata fato felice festa figlio filo fine
finestra fiore foglia folla forte fresco frutta fuoco gallo gamba gatto gelato gente
giallo giardino gioco giorno giovane giro giusto gola grande grazie guida idea isola lago
lampada latte lavoro legge leggere letto lettera libro lima luce luna lungo madre magari
male mamma mano mare marzo matita mattina mela mese meta mille minuto mondo monte muro
musica naso nave neve niente noi nome nonna nonno nord notte nuovo occhio oggi olio ombra
onda ora oro orto osso pace padre paese pagina palla pane papà parco parola passo pasta
pelle penna pensa pera perché piano piazza piede pietra pioggia poco porta posta pranzo
prato presto prima punto qua quadro quando qui radio ragazza ragazzo re regalo resta riga
riso rosa rosso ruota sabato sale salto sapere scala scuola sedia sei sera sette sì sole
sopra sorella sotto spesso stella strada sud tavola tazza tè tela tempo terra testa torre
torta tra treno tu tutto uccello uomo uovo uva vaso vecchio vela vento verde vero via vita
voce volo zaino zero zia zio zucca
"""

# Words joined by a mark, for the drills of a generated course's marks.
JOINED = """
l'acqua l'alba l'ora l'uomo l'erba l'isola dell'anno nell'orto sull'erba dall'alto
un'ape c'era c'è nord-est sud-est nord-ovest sud-ovest franco-tedesco
"""

# Gruppi di parole per gli esercizi di gruppi di parole: in minuscolo, senza punteggiatura,
# ciascuno un gruppo intero. Un esercizio prende quelli che si scrivono con i tasti già
# imparati; i primi usano solo le lettere della riga base e di poche altre.
PHRASES = """
la sala
la fase alla fine
una sala grande
il gatto salta
il sale sulla tela
la lista delle cose
il sole sul lago
la casa sul lago
un tetto rosso
il letto di tela
le tre sorelle
la torre di sera
il treno delle sette
una lettera di ieri
una strada stretta
il cielo sereno
la sera d'estate
in una notte di neve
il vento del nord
un cane nero
un uomo solo
il ponte di pietra
sotto la pioggia
la porta aperta
nel bosco di pini
una cesta di mele
il pane del mattino
una tazza di latte
lungo il fiume
prima della notte
il piccolo porto
in fondo al cassetto
un vecchio ponte
in tutta la città
alla fine della strada
di tanto in tanto
un poco più lontano
non lo sa nessuno
tutti i giorni
il mare di sera
una mela rossa
le onde del mare
il faro sulla punta
""".strip().split("\n")

# Frasi intere per gli esercizi di maiuscole e di frasi: una maiuscola all'inizio, un punto
# alla fine.
SENTENCES = """
Il gatto dorme sul letto.
Oggi fa bel tempo.
Partiamo domani.
Il treno parte tra un'ora.
Chiara porta il cane lungo il fiume.
I bambini giocano in giardino.
Un vento freddo soffia da nord.
Il fornaio vende pane caldo.
Beviamo il tè in terrazza.
Le api volano di fiore in fiore.
Il guardiano sale i gradini della torre.
Il mercato apre ogni sabato.
Piove per tutta la notte.
Quasi tutti i viaggiatori dormono.
Un uomo sale sul treno con una cesta di mele.
Una lampada brilla nella casa.
La nostra vicina ha delle galline e una capra.
La strada sale verso il passo.
Nessuno sa dove vada.
La neve copre tutta la valle.
Ha trovato una vecchia carta in soffitta.
La barca rientra in porto prima di notte.
Marta va in bicicletta lungo la costa.
Gira a sinistra dopo il ponte.
Il pane è sulla tavola.
La mia amica canta in un coro.
Il cielo è azzurro e sereno.
Legge un libro in giardino.
""".strip().split("\n")

# Per la parte di AltGr della lezione 7: i simboli come si scrivono, un indirizzo, un rimando,
# un insieme, un percorso, una misura, le virgolette basse.
ALTGR_USES = """
nome.cognome@scuola.it
segreteria@comune.it
[1]
[2]
{a, b}
{1, 2, 3}
~/lettere
60 m²
½ litro di latte
«Buongiorno»
«Grazie mille»
premi 3 e poi #
""".strip().split("\n")


# Brevi usi dei segni che stanno tra le parole o intorno a esse, come si scrivono: per le
# righe della lezione 7 che mostrano ogni segno in uso (courses/generated.py).
SYMBOL_PHRASES = {
    "(": ["(vedi sotto)", "(di mattina)", "(non ancora)", "(se puoi)"],
    '"': ['"buongiorno"', '"grazie mille"', '"a domani"', '"lo so"'],
    "&": ["Rossi & Figli", "Bianchi & C."],
    "|": ["sì | no", "acceso | spento"],
}
