"""The Italian texts of a course, under the names of lang_en. The learner is addressed with
"tu", as Italian typing courses do. The texts are written as paragraphs (blank-line separated;
a paragraph that begins with a blank is a table and stays as written) and laid out for the
screen by the generator (WRAP True). The keys are named as Italian keyboards and typists name
them: Maiusc, Invio, Backspace, barra spaziatrice, Esc. The program's own menus and boxes keep
their English names, and the texts call them so. Code page 437 has no À È Ì Ò Ù: the titles,
in capitals, are written around them."""

WRAP = True


def keypad_words(text, point):
    """A text that names the keypad's decimal key: [il punto], [.] stand for it."""
    name = {".": "il punto", ",": "la virgola"}[point]
    return text.replace("[il punto]", name).replace("[.]", point)


# ---- The shared sections (courses/common.py) ----

TUTORIAL_TITLE = "KEYLOOM: PRIMI PASSI"
SITTING_TITLE = "LA POSIZIONE GIUSTA"
DRILL_TITLE = "COME FUNZIONA UN ESERCIZIO"
STATISTICS_TITLE = "IL RISULTATO DI UN ESERCIZIO"
TUTORIAL_DRILL_HEADING = "Scrivi le due righe della fascia tenendo gli occhi sullo schermo."

TUTORIAL_WELCOME = """
    Ti diamo il benvenuto in Keyloom. Questa introduzione ti mostra come
    funziona il programma: lo schermo, l'immagine della tastiera, la posizione giusta e
    quella delle mani, come si svolge un esercizio e i numeri che lo
    accompagnano. Alla fine scriverai tu stesso un breve esercizio.

    Una lezione si presenta una schermata alla volta. Quando l'ultima riga
    della schermata dice PRESS ENTER TO CONTINUE, leggi la schermata e premi
    Invio per passare alla successiva.

    Durante una di queste pause, il tasto Esc interrompe subito la lezione e ti
    riporta al menu. Una lezione interrotta prima della fine non viene
    registrata: resta la tua prossima lezione.

    Quando sullo schermo c'è l'immagine della tastiera, lampeggia il tasto
    Invio dell'immagine. Premi Invio per continuare; se invece premi Esc,
    Keyloom ti chiede se vuoi davvero interrompere la lezione.

    Ora premi Invio per vedere l'immagine della tastiera.
    """

TUTORIAL_PICTURE = """
    Ecco l'immagine della tastiera: i tasti sono disposti come sulla tua. Gli
    otto tasti con la cornice colorata sono i tasti base: {A} {S} {D} {F} a
    sinistra e {J} {K} {L} {;} a destra. Le dita vi si appoggiano e vi tornano
    dopo ogni movimento verso un altro tasto.

    Guarda il tasto Invio a destra: lampeggia. Premi Invio.
    """

TUTORIAL_LIT = """
    I tasti che una lezione insegna sono illuminati, come qui i tasti base. I
    tasti già noti mostrano i loro caratteri, quelli che verranno sono cornici
    vuote. Mentre scrivi, ogni tasto premuto si illumina nell'immagine: così lo
    trovi senza guardarti le mani. Tieni gli occhi sullo schermo: è tutto il
    segreto della dattilografia.
    """

TUTORIAL_SITTING = """
    Per scrivere bene bisogna prima sedersi bene.

      - Siediti con la schiena dritta contro lo schienale e i piedi
        ben appoggiati a terra.
      - Metti la tastiera proprio davanti a te, all'altezza dei gomiti, con il
        centro della barra spaziatrice di fronte al corpo.
      - Lascia cadere le braccia lungo il corpo, con gli avambracci orizzontali.
      - Tieni i polsi bassi e dritti, senza appoggiarli sul tavolo mentre
        scrivi.
      - Curva le dita: solo i polpastrelli toccano i tasti.
      - Premi ogni tasto con un colpo breve e leggero, e lascialo subito.
      - Guarda lo schermo, non le mani.
      - Ogni tanto riposa gli occhi e sgranchisci mani e spalle.

    Meglio un breve esercizio ogni giorno che uno lungo una volta alla
    settimana.
    """

TUTORIAL_HOME = """
    La posizione base: le dita della mano sinistra su {A} {S} {D} {F}, quelle della
    destra su {J} {K} {L} {;}. Su quasi tutte le tastiere {F} e {J} hanno un piccolo
    rilievo: gli indici li trovano senza guardare. I pollici sfiorano la barra
    spaziatrice; premila con il pollice destro. Togli le mani e ritrova la
    posizione base, con gli occhi sullo schermo.
    """

TUTORIAL_DRILL = """
    Un esercizio mostra una o più righe in una fascia colorata. Ricopiale
    esattamente nelle righe sotto, spazi compresi. Nessun tasto ti ferma: dopo
    un errore, vai avanti.

      - Alla fine di una riga non serve premere Invio: dopo l'ultimo
        carattere, la scrittura passa da sola alla riga successiva.
      - Invio chiude prima una riga. Quello che manca conta come errore.
      - Backspace cancella l'ultimo carattere scritto. Usalo poco: andare
        avanti è più rapido che tornare indietro.
      - Esc ferma subito l'esercizio. Quello che non hai scritto conta come
        errore.
      - Uno spazio proprio all'inizio di una riga non viene contato.

    L'esercizio finisce con il suo ultimo carattere, e suona un segnale. Il
    cronometro parte con il primo tasto: prima metti a posto le dita.
    """

TUTORIAL_STATISTICS = """
    Dopo ogni esercizio, un riquadro (in inglese) mostra il tuo risultato:

      Number of characters   i tasti premuti; in una prova a tempo,
                             i caratteri scritti
      Number of errors       caratteri sbagliati, dimenticati o in più
      Accuracy rating        la parte di caratteri giusti
      Elapsed seconds        il tempo dal primo tasto alla fine
      Number of words        ogni gruppo di cinque caratteri conta una parola
      Words per minute       la tua velocità: le parole divise per i minuti

    Premi Invio per chiudere il riquadro e continuare.

    Punta prima di tutto alla precisione. La velocità viene con la pratica,
    ma una cattiva abitudine si perde a fatica. Arriva al 95 per cento o più
    prima di passare alla lezione successiva. Finché c'è l'immagine della
    tastiera, F2 durante una pausa mostra di nuovo il riquadro dell'ultimo
    esercizio.
    """

TUTORIAL_TRY = """
    Ora prova un esercizio. Metti le dita nella posizione base. Premi {F} con
    l'indice sinistro, {J} con l'indice destro e ogni spazio con il pollice
    destro. Tieni gli occhi sullo schermo.

    Premi Invio, poi scrivi le due righe che compaiono.
    """

TUTORIAL_DONE = """
    Ottimo: ogni esercizio si svolge così. Scegli Next Lesson nel menu per
    continuare: apre la lezione che segue l'ultima finita, qui la lezione 1.
    Lesson ripete una lezione, Statistics mostra velocità e precisione dito
    per dito, Practice ti fa scrivere liberamente, Manual apre la guida e F1
    dà aiuto in ogni momento.
    """

KEYPAD_TITLE = "LEZIONE 8  IL TASTIERINO NUMERICO"
KEYPAD_HEADINGS = [
    "Esercizio 1: la riga base 4 5 6 e il segno più.",
    "Esercizio 2: 7 8 9 sopra la riga base, e il segno meno.",
    "Esercizio 3: 1 2 3 sotto la riga base.",
    "Esercizio 4: lo 0 con il pollice, [il punto] con l'anulare.",
    "Esercizio 5: importi.",
    "Esercizio 6: altri importi.",
]
# The keypad lesson's introduction; see lang_en.
KEYPAD_INTRO = """
    Il tastierino numerico, a destra di quasi tutte le tastiere, serve a
    scrivere numeri in fretta e con una mano sola. Attivalo con il tasto Bloc
    Num. La mano destra poggia sulla sua riga base, i tasti 4 5 6; il 5 ha un
    rilievo.

      Indice sul 4                   7 sopra, 1 sotto
      Medio sul 5                    8 sopra, 2 sotto
      Anulare sul 6                  9 sopra, 3 sotto, e [il punto] [.]
{fingers}

{enter}
    """
KEYPAD_ENTER_BY_THUMB = {
    "fingers": """\
      Mignolo                        il segno meno - e il segno più +
      Pollice                        0 e Invio""",
    "enter": """\
    Nell'immagine di questa lezione il tasto Invio si trova a sinistra di 7 e
    4, e lo preme il pollice. Il tastierino non ha la barra spaziatrice: negli
    esercizi i numeri sono uniti da segni più e meno, come su una
    calcolatrice. Ogni riga finisce da sola dopo il suo ultimo carattere, e
    Backspace cancella come sempre. Alla fine ti eserciti liberamente sul
    tastierino.""",
}
KEYPAD_ENTER_BY_FOURTH = {
    "fingers": """\
      Mignolo                        il segno meno -, il segno più +
                                     e Invio sotto
      Pollice                        0""",
    "enter": """\
    Nell'immagine di questa lezione il tasto Invio si trova in basso a destra,
    alto due righe, sotto il segno più, e lo preme il mignolo. Il tastierino
    non ha la barra spaziatrice: negli esercizi i numeri sono uniti da segni
    più e meno, come su una calcolatrice. Ogni riga finisce da sola dopo il suo
    ultimo carattere, e Backspace cancella come sempre. Alla fine ti eserciti
    liberamente sul tastierino.""",
}

KEYPAD_SIDE = """
        I tasti illuminati
        sono la riga base del
        tastierino: 4 5 6 sotto
        l'indice, il medio e
        l'anulare.
        Il mignolo poggia
        sull'alto tasto +,
        il pollice sullo 0.
        """

KEYPAD_REST = """
    Appoggia la mano destra su 4 5 6 e il mignolo su +.

    Premi Invio per cominciare dalla riga base.
    """

KEYPAD_UP = """
    Sali dalla riga base: l'indice verso il 7, il medio verso l'8, l'anulare
    verso il 9. Il mignolo sale dal + al segno meno.

    Premi Invio per cominciare.
    """

KEYPAD_DOWN = """
    Scendi dalla riga base: l'indice verso l'1, il medio verso il 2, l'anulare
    verso il 3. Torna subito su 4 5 6 dopo ogni movimento.

    Premi Invio per cominciare.
    """

KEYPAD_ZERO = """
    Il pollice preme lo 0, e l'anulare scende oltre il 3 fino a [il punto].
    Tieni il pollice curvo sotto la mano, proprio sopra il tasto 0.

    Premi Invio per cominciare.
    """

KEYPAD_ALL = """
    Ora tutti i tasti del tastierino: somme di denaro, come sullo scontrino di
    una cassa. Tieni gli occhi sulla fascia, non sul tastierino.

    Premi Invio per cominciare.
    """

KEYPAD_PRACTICE = """
    Esercizio libero sul tastierino: scrivi i numeri che vuoi, come su una
    calcolatrice. Contano solo i tasti del tastierino; Invio comincia una
    nuova riga. Premi Esc quando hai finito: i numeri mostrano allora la tua
    velocità.

    Premi Invio per cominciare.
    """

KEYPAD_DONE = """
    La lezione 8 è finita: scrivi i numeri sul tastierino senza guardare. I
    tasti del tastierino non vengono registrati: Statistics conta solo quelli
    della tastiera principale. Le lezioni 9 e 10 sono prove a tempo sulla
    tastiera principale.

    Premi Invio per finire la lezione.
    """

PRACTICE = """
    Esercizio libero: scrivi quello che vuoi, con tutti i tasti che conosci,
    per tutto il tempo che vuoi. Qui niente è sbagliato, e Invio comincia una
    nuova riga. Premi Esc quando hai finito: i numeri mostrano allora la tua
    velocità.

    Premi Invio per cominciare.
    """

LESSON07_DONE = """
    La lezione 7 è finita: conosci tutti i tasti della tastiera principale. La
    lezione 8 insegna il tastierino numerico, a destra della tastiera; le
    lezioni 9 e 10 sono prove a tempo, e la lezione 11 allena la resistenza.

    Premi Invio per finire la lezione.
    """

TIMED_INTRO = """
    Una prova a tempo mostra quanto scrivi veloce e preciso in un tempo
    stabilito. {what}

      - Il testo occupa la parte alta dello schermo; tu scrivi sotto.
      - Il cronometro parte con il primo tasto. Finito il tempo, la prova si
        ferma al tasto successivo e suona un segnale.
      - Ogni testo dura tutto il tempo previsto a 60 parole al minuto. Se
        arrivi prima alla fine, la prova si ferma lì e la velocità è
        calcolata sul tempo impiegato.
      - Conta solo la parte di testo raggiunta, e i caratteri contati sono
        quelli che hai scritto.

    Scrivi con un ritmo regolare che riesci a tenere, un po' sotto la tua
    velocità migliore. Non fermarti a correggere: vai avanti. Prima di ogni
    prova, riposa un attimo le mani e ritrova la posizione base.
    """

LESSON09_TITLE = "LEZIONE 9  PROVE A TEMPO"
LESSON09_WHAT = """Questa lezione ha quattro prove: due di un minuto, una di due
    minuti e una di tre minuti, scritta in due parti di un minuto e mezzo. La
    lezione 10 ne propone di più lunghe."""
LESSON09_HEADINGS = [
    "Prova 1: un minuto. Il cronometro parte con il primo tasto.",
    "Prova 2: un minuto. Tieni un ritmo regolare.",
    "Prova 3: due minuti. Non fermarti a correggere.",
    "Prova 4, parte %d di %d: 90 secondi. Gli occhi sul testo.",
]
LESSON09_DONE = """
    La lezione 9 è finita. Confronta i numeri delle tue prove: chi scrive bene
    perde poca velocità da un minuto a tre. La lezione 10 propone prove di tre,
    quattro e cinque minuti.

    Premi Invio per finire la lezione.
    """

LESSON10_TITLE = "LEZIONE 10  PROVE A TEMPO"
LESSON10_WHAT = """Questa lezione ha tre prove più lunghe, di tre, quattro e
    cinque minuti, anche con cifre e simboli. Ognuna è divisa in due parti che
    riempiono uno schermo ciascuna, con metà del tempo per ogni parte."""
LESSON10_HEADINGS = [
    "Prova 1, parte %d di %d: 90 secondi. Comincia quando vuoi.",
    "Prova 2, parte %d di %d: due minuti. Tieni un ritmo regolare.",
    "Prova 3, parte %d di %d: 150 secondi. Anche cifre e simboli.",
]
LESSON10_DONE = """
    La lezione 10 è finita. Fai ogni tanto una prova a tempo per vedere come
    cresce la tua velocità. La lezione 11 allena la resistenza con una lunga
    storia in cinque parti.

    Premi Invio per finire la lezione.
    """

LESSON11_TITLE = "LEZIONE 11  LA RESISTENZA"
ENDURANCE_INTRO = """
    Resistenza vuol dire scrivere bene a lungo. In questa lezione scrivi una
    storia in cinque lunghe parti, senza limiti di tempo. Ogni parte occupa la
    parte alta dello schermo, e i numeri dopo ciascuna mostrano se la tua
    velocità e la tua precisione reggono nel tempo.

      - Trova un ritmo: premi i tasti a tempo regolare, le lettere facili non
        più in fretta di quelle difficili.
      - Siediti bene e tieni le spalle sciolte. La tensione stanca prima
        del lavoro stesso.
      - Tra una parte e l'altra, togli le mani dalla tastiera, scuotile e
        distogli un attimo gli occhi dallo schermo.
      - Se la precisione cala, rallenta un poco invece di fermarti.

    Esc ferma prima una parte, ma il resto del suo testo conta allora come
    errore.
    """
ENDURANCE_HEADING = "Il lungo viaggio verso nord, parte %d di %d. Trova un ritmo regolare."
LESSON11_DONE = """
    La lezione 11 è finita, e con lei tutto il corso: complimenti! Mantieni la
    tua abilità scrivendo un po' ogni giorno. Lesson ripete qualsiasi lezione,
    Practice ti fa scrivere il testo che vuoi, e Statistics mostra le dita che
    hanno ancora bisogno di esercizio.

    Premi Invio per finire la lezione.
    """


# ---- The generated lessons (courses/generated.py) ----

AND = "e"
LIST_BREAK = "; "   # between the parts of a list that have commas of their own
TYPES_BREAK = ". "  # between the fingers of a note of lesson 7: a sentence each
DRILL = "Esercizio %d: %s"
FINGERS = {0: "il mignolo sinistro", 1: "l'anulare sinistro", 2: "il medio sinistro",
           3: "l'indice sinistro", 6: "l'indice destro", 7: "il medio destro",
           8: "l'anulare destro", 9: "il mignolo destro"}
PUNCTUATION_NAMES = {
    ",": "la virgola", ".": "il punto", ";": "il punto e virgola", ":": "i due punti",
    "'": "l'apostrofo", '"': "le virgolette", "-": "il trattino",
    "_": "il trattino basso", "/": "la barra", "\\": "la barra rovesciata",
    "!": "il punto esclamativo", "?": "il punto interrogativo",
    "<": "il segno minore", ">": "il segno maggiore",
}
COUNTS = {1: "una parte", 2: "due parti", 3: "tre parti", 4: "quattro parti"}
DIRECTIONS = {"up": "in alto", "down": "in basso", "up and right": "in alto a destra",
              "up and left": "in alto a sinistra", "down and right": "in basso a destra",
              "down and left": "in basso a sinistra", "right": "a destra",
              "up and far right": "in alto, tutto a destra", "far right": "tutto a destra",
              "out": "verso l'esterno"}


def bare(name):
    """A name without its article."""
    for article in ("l'", "il ", "lo ", "la ", "i ", "gli ", "le "):
        if name.startswith(article):
            return name[len(article):]
    return name


def finger(f):
    return FINGERS[f]


def finger_title(f):
    name = bare(FINGERS[f])
    return name[0].upper() + name[1:]


def finger_types(f, chars):
    """The finger as the subject of a sentence: "L'indice destro preme ..."."""
    return "%s preme %s" % (FINGERS[f][0].upper() + FINGERS[f][1:], chars)


def shown(name, c):
    return "%s (%s)" % (bare(name), c)


def way(direction, key):
    return "%s %s" % (key, direction)


def belongs(keys, f):
    return "%s (%s)" % (keys, bare(FINGERS[f]))


def home_key(f, key):
    return "  %s su %s" % (finger_title(f), key)


LESSON01_TITLE = "LEZIONE 1  LA RIGA BASE"
LESSON01_INTRO = """
    In questa lezione impari la riga base: {a} {s} {d} {f} e {g} per la mano
    sinistra, {h} {j} {k} {l} e {sc} per la mano destra, e la barra spaziatrice.

    Ogni dito ha il suo tasto base e vi torna dopo ogni movimento.

      Mano sinistra   mignolo {a}   anulare {s}   medio {d}
                      indice {f}, che va anche a destra su {g}
      Mano destra     indice {j}, che va anche a sinistra su {h}
                      medio {k}   anulare {l}   mignolo {sc}
      Pollici         la barra spaziatrice, premuta con il pollice destro

    Tieni le dita curve e leggere sui tasti. Premi ogni tasto con un colpo
    breve e lascialo subito. Dopo {g} o {h}, l'indice torna subito su {f} o {j}.
    """
LESSON01_NOTE = """
    I tasti illuminati sono la riga base e la barra spaziatrice. Appoggia le
    dita su {left} e {right}, con i pollici sopra la barra spaziatrice. Senti i
    rilievi di {f} e {j}. Ritrova tre volte la posizione base, con gli occhi sullo
    schermo. Gli esercizi cominciano con gli indici.
    """
PRESS_READY = "Premi Invio quando vuoi cominciare."
PRESS_START = "Premi Invio per cominciare."
PRESS_FINISH = "Premi Invio per finire la lezione."
LESSON01_PAIRS = ["{0} e {1} con gli indici, lo spazio con il pollice destro.",
                  "{0} e {1} con i medi.",
                  "{0} e {1} con gli anulari.",
                  "{0} e {1} con i mignoli."]
LESSON01_REACH = "{0} e {1}. Gli indici vanno verso il centro e tornano subito."
HOME_ROW = "tutta la riga base."
HOME_WORDS = "parole della riga base."
MORE_WORDS = "altre parole. Tieni un ritmo regolare."
HOME_PHRASES = "gruppi di parole della riga base."
LESSON01_DONE = """
    La lezione 1 è finita: conosci la riga base. Ripetila finché ne scrivi gli
    esercizi senza guardarti le mani. La lezione 2 insegna i movimenti dei
    medi, e degli indici verso la riga in alto.
    """

REACH_TITLES = {"LESSON02": "I MOVIMENTI DEI MEDI",
                "LESSON03": "I MOVIMENTI DEGLI ANULARI",
                "LESSON04": "I MOVIMENTI DEI MIGNOLI"}
LESSON_TITLE = "LEZIONE %d  %s"
REACH_SUMMARIES = {
    "LESSON02": "i medi salgono e scendono dai loro tasti base, e gli indici salgono verso "
                "la riga in alto",
    "LESSON03": "gli anulari salgono e scendono dai loro tasti base, e gli indici scendono "
                "verso la riga in basso",
    "LESSON04": "i mignoli si muovono dai loro tasti base",
}
REACH_INTRO = "In questa lezione %s:\n\n%s\n\n%s"
EVERY_LETTER = "Dopo questa lezione conosci tutte le lettere"
BUT_NUMBER_ROW = (", tranne %s sulla riga dei numeri, che la lezione 6 insegna insieme alle "
                  "cifre.")
NEXT_LESSON = {
    "LESSON02": "La lezione 3 insegna i movimenti degli anulari, e degli indici verso la riga "
                "in basso.",
    "LESSON03": "La lezione 4 insegna i movimenti dei mignoli.",
    "LESSON04": "La lezione 5 insegna i tasti Maiusc per le maiuscole.",
}
ADVICE = {
    "LESSON02": "La riga in alto è un po' spostata a sinistra rispetto alla riga base, "
                "quella in basso un po' a destra. Muovi un dito solo e lascia gli altri "
                "vicino ai loro tasti base, poi torna subito.",
    "LESSON03": "L'anulare è meno libero delle altre dita: tieni ferma la mano e lascia che "
                "sia il dito a muoversi. {b} è il movimento più lungo dell'indice sinistro; "
                "passa a destra di {v}.",
    "LESSON04": "I mignoli sono le dita più deboli. Premi con decisione ma con leggerezza, e "
                "tieni le altre dita vicino ai loro tasti base mentre il mignolo si sposta.",
}
LIT_NEW = ("I tasti illuminati sono nuovi: %s. Ogni movimento parte dai tasti base e vi "
           "ritorna.")
LIT_NEW_SHORT = ("I tasti illuminati sono nuovi. Ogni movimento parte dai tasti base e vi\n"
                 "ritorna.")
REACH_HEADING = "%s con %s, partendo da %s."
LETTER_GROUPS = "gruppi di lettere con i nuovi tasti."
WORDS_WITH = "parole con %s."
PUNCTUATION_DRILLS = {
    ",": "parole e virgole. Uno spazio dopo ogni virgola.",
    ";": "parole seguite dal punto e virgola.",
    "!": "parole seguite dal punto esclamativo.",
    "/": "parole unite dalla barra, senza spazi.",
    "-": "parole unite dal trattino, senza spazi.",
    "'": "parole con l'apostrofo.",
}
# The marks after a word in their drills.
MARK_JOINS = {",": "%s,", ";": "%s;", "!": "%s!"}
PHRASES = "gruppi di parole."
MORE_PHRASES = "altri gruppi di parole. Gli occhi sulla fascia."
REACH_DONE = "La lezione %d è finita: raggiungi %s dai tasti base. %s"

LESSON05_TITLE = "LEZIONE 5  LE MAIUSCOLE"
STOP_SHIFTED = ("\n\nSu questa tastiera il punto è il carattere in alto del suo tasto: anche "
                "lui si scrive con il tasto Maiusc dell'altra mano.")
LESSON05_INTRO = """
    Una maiuscola si scrive tenendo premuto un tasto Maiusc. C'è un tasto
    Maiusc a ciascuna estremità della riga in basso, e usi sempre quello dal
    lato opposto alla lettera:

      Una lettera della mano destra (%s)
          tieni il tasto Maiusc sinistro con il mignolo sinistro.
      Una lettera della mano sinistra (%s)
          tieni il tasto Maiusc destro con il mignolo destro.

    Il colpo ha tre tempi: il mignolo tiene premuto Maiusc, l'altra mano preme
    la lettera, poi le due dita tornano sui loro tasti base. Tieni la mano che
    regge Maiusc vicino alla sua posizione; si muove solo il mignolo.%s
    """
LESSON05_NOTE = """
    I tasti Maiusc sono illuminati. Il tasto Maiusc sinistro spetta al mignolo
    sinistro e serve per le lettere della mano destra; il tasto Maiusc destro
    spetta al mignolo destro e serve per le lettere della mano sinistra. Tieni
    Maiusc, premi la lettera, lascia i due tasti.

    Premi Invio per cominciare con il tasto Maiusc sinistro.
    """
LEFT_SHIFT = "il tasto Maiusc sinistro con le lettere della mano destra."
RIGHT_SHIFT = "il tasto Maiusc destro con le lettere della mano sinistra."
BOTH_SHIFTS = "i due tasti Maiusc."
CAPITALS = "maiuscole e minuscole."
SENTENCES = "frasi. Tieni Maiusc finché non hai premuto la lettera."
LESSON05_DONE = """
    La lezione 5 è finita: scrivi le maiuscole con il tasto Maiusc dell'altra
    mano. La lezione 6 insegna la riga dei numeri, dall'1 allo 0, in cima alla
    tastiera.

    Premi Invio per finire la lezione.
    """

LESSON06_TITLE = "LEZIONE 6  I NUMERI"
DIGITS_SHIFTED = ("\n\nSu questa tastiera le cifre sono i caratteri in alto dei loro tasti: "
                  "tieni il tasto Maiusc dell'altra mano, come per una maiuscola. Senza "
                  "Maiusc, i tasti danno %s")
DIGITS_SHIFTED_LETTERS = ", e questa lezione insegna anche le lettere che vi si trovano."
DIGIT_ROW_LETTERS = ("\n\nLa riga dei numeri ha anche delle lettere: questa lezione insegna "
                     "%s, che si scrivono senza Maiusc.")
LESSON06_INTRO = """
    Le cifre sono sulla riga più in alto, due righe sopra i tasti base. Ogni
    dito sale dal suo tasto base e torna subito:

    %s

    Il movimento è lungo: tieni ferma la mano e allunga il dito.%s
    """
LESSON06_NOTE = ("Le cifre sono illuminate. La mano sinistra scrive da 1 a 5 e la destra da 6 "
                 "a 0, ogni dito le cifre sopra il suo tasto base.")
DIGITS_HOLD_SHIFT = " Tieni Maiusc per ogni cifra."
PRESS_LEFT_HAND = "Premi Invio per cominciare con la mano sinistra."
LEFT_DIGITS = "le cifre della mano sinistra."
RIGHT_DIGITS = "le cifre della mano destra."
ALL_DIGITS = "tutte le cifre."
NUMBERS_WITH_WORDS = "numeri e parole."
LESSON06_DONE = """
    La lezione 6 è finita: scrivi i numeri senza guardare. La lezione 7
    insegna i simboli: la punteggiatura e i segni sopra le cifre e a destra
    della tastiera.

    Premi Invio per finire la lezione.
    """

LESSON07_TITLE = "LEZIONE 7  I SIMBOLI"
SYMBOL_PARTS = ["con Maiusc, i tasti delle lettere", "i tasti a destra delle lettere",
                "gli altri caratteri della riga dei numeri",
                "i tasti sul bordo della tastiera"]
SYMBOL_NOTE = ("Parte %d, %s: %s. %s. Per un carattere in alto, tieni il tasto Maiusc "
               "dell'altra mano.")
SYMBOL_NOTE_SHORT = ("Parte %d, %s: %s. Per un carattere in alto, tieni il tasto Maiusc "
                     "dell'altra mano.")
LESSON07_INTRO = """
    Quasi tutti i simboli condividono un tasto con una lettera, una cifra o un
    segno di punteggiatura: molti sono il carattere in alto del tasto, che si
    scrive con Maiusc. Come per le maiuscole, tieni il tasto Maiusc dell'altra
    mano.

    Questa lezione ha %s:

    %s

    Ogni parte mostra prima i suoi tasti illuminati sulla tastiera.
    """
# How the drills of lesson 7 use a symbol, where this language differs (see generated.py).
SYMBOL_USES = {}
EVERY_SYMBOL = "tutti i simboli."

# ---- Lesson 7's part on AltGr (courses/accents.py) ----

COUNTS.update({5: "cinque parti", 6: "sei parti"})
ALTGR_PART = "i simboli con AltGr"
ALTGR_TITLE = "LEZIONE 7  I SIMBOLI CON ALTGR"
ALTGR_WITH = "AltGr e %s"
ALTGR_INTRO = """
    Alcuni tasti hanno un terzo simbolo: nel disegno della tastiera compare a
    destra del carattere in basso del tasto. Per scriverlo, tieni premuto il
    tasto AltGr, a destra della barra spaziatrice, con il pollice destro,
    premi il tasto e poi rilascia AltGr. Così scrivi la chiocciola degli
    indirizzi di posta elettronica, le parentesi quadre e graffe e le
    virgolette basse.

    %s

    %s
    """
UNSHOWN_NAMES = {"€": "il simbolo dell'euro"}
ALTGR_UNSHOWN = ("%s si scrive con AltGr e il tasto %s; questo programma non può mostrarlo, e gli "
                 "esercizi non lo usano.")
ALTGR_NOTE = ("Parte %d, i simboli con AltGr: %s. Il tasto si illumina con AltGr: tieni AltGr "
              "con il pollice destro, premi il tasto e poi rilascia AltGr.")
ALTGR_USES_HEADING = "i simboli con AltGr nel testo."
