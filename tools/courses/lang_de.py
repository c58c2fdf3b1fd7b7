"""The German texts of a course, under the names of lang_en. The learner is addressed with
"Sie", as in a course for all ages. The texts are written as paragraphs (blank-line separated;
a paragraph that begins with a blank is a table and stays as written) and laid out for the
screen by the generator (WRAP True). The keys are named as German keyboards and typists name
them: Umschalttaste, Eingabetaste, Rücktaste, Leertaste. The program's own menus and boxes
keep their English names, and the texts call them so."""

WRAP = True


def keypad_words(text, point):
    """A text that names the keypad's decimal key: [der Punkt], [den Punkt], [.] stand for
    it."""
    names = {".": ("der Punkt", "den Punkt"), ",": ("das Komma", "das Komma")}[point]
    return (text.replace("[der Punkt]", names[0]).replace("[den Punkt]", names[1])
            .replace("[.]", point))


# ---- The shared sections (courses/common.py) ----

TUTORIAL_TITLE = "KEYLOOM: EINFÜHRUNG"
SITTING_TITLE = "RICHTIG SITZEN"
DRILL_TITLE = "SO FUNKTIONIERT EINE ÜBUNG"
STATISTICS_TITLE = "DIE AUSWERTUNG EINER ÜBUNG"
TUTORIAL_DRILL_HEADING = "Tippen Sie die beiden Zeilen im Band, den Blick auf dem Bildschirm."

TUTORIAL_WELCOME = """
    Willkommen bei Keyloom. Diese Einführung zeigt Ihnen, wie das Programm
    arbeitet: den Bildschirm, das Tastaturbild, die richtige Sitzhaltung und die
    Grundstellung der Hände, den Ablauf einer Übung und die Zahlen, die Sie danach
    sehen. Zum Schluss tippen Sie selbst eine kurze Übung.

    Eine Lektion erscheint Bildschirm für Bildschirm. Steht in der untersten Zeile
    PRESS ENTER TO CONTINUE, dann lesen Sie den Bildschirm und drücken danach die
    Eingabetaste für den nächsten.

    Mit der Esc-Taste verlassen Sie an einer solchen Stelle die Lektion sofort und
    kehren ins Menü zurück. Eine vorzeitig verlassene Lektion wird nicht gezählt;
    sie bleibt also Ihre nächste Lektion.

    Ist das Tastaturbild zu sehen, blinkt stattdessen die Eingabetaste im Bild.
    Drücken Sie die Eingabetaste, um weiterzumachen; drücken Sie dort Esc, fragt
    Keyloom, ob Sie die Lektion wirklich verlassen wollen.

    Drücken Sie jetzt die Eingabetaste, um das Tastaturbild zu sehen.
    """

TUTORIAL_PICTURE = """
    Das ist das Tastaturbild; seine Tasten liegen wie auf Ihrer Tastatur. Die acht
    farbig gerahmten Tasten sind die Grundtasten: {A} {S} {D} {F} links, {J} {K} {L} {;}
    rechts. Auf ihnen ruhen die Finger, zu ihnen kehren sie nach jedem Griff zurück.

    Rechts blinkt die Eingabetaste. Drücken Sie sie, um weiterzumachen.
    """

TUTORIAL_LIT = """
    Die Tasten, die eine Lektion lehrt, leuchten, so wie jetzt die Grundtasten.
    Bekannte Tasten zeigen ihre Zeichen, noch kommende sind leere Rahmen. Beim
    Tippen leuchtet jede angeschlagene Taste im Bild kurz auf: So finden Sie eine
    Taste dort, ohne auf die Hände zu sehen. Der Blick bleibt auf dem Bildschirm,
    das ist das ganze Geheimnis des Zehnfingersystems.
    """

TUTORIAL_SITTING = """
    Gutes Schreiben beginnt mit der Haltung.

      - Sitzen Sie aufrecht, den Rücken an der Lehne, die Füße flach am Boden.
      - Stellen Sie die Tastatur etwas vor sich, auf Höhe der Ellbogen, die
        Mitte der Leertaste vor der Körpermitte.
      - Lassen Sie die Oberarme locker hängen, die Unterarme waagerecht.
      - Halten Sie die Handgelenke tief und gerade, legen Sie sie beim
        Schreiben aber nicht auf dem Tisch ab.
      - Krümmen Sie die Finger, sodass nur die Fingerkuppen die Tasten berühren.
      - Schlagen Sie jede Taste kurz und leicht an und lassen Sie sie sofort los.
      - Sehen Sie auf den Bildschirm, nicht auf die Hände.
      - Gönnen Sie den Augen ab und zu eine Pause und lockern Sie Hände und
        Schultern.

    Kurze Übungen an jedem Tag bringen mehr als eine lange in der Woche.
    """

TUTORIAL_HOME = """
    Die Grundstellung: die linken Finger auf {A} {S} {D} {F}, die rechten auf {J} {K} {L} {;}.
    {F} und {J} tragen meist eine kleine Erhöhung, an der die Zeigefinger sie
    blind finden. Die Daumen schweben über der Leertaste; sie wird mit dem rechten
    Daumen angeschlagen. Nehmen Sie die Hände weg und finden Sie die Grundstellung
    wieder, den Blick auf dem Bildschirm.
    """

TUTORIAL_DRILL = """
    Eine Übung zeigt Zeilen in einem farbigen Band. Tippen Sie sie darunter
    genau ab, mit allen Leerzeichen. Keine Taste hält Sie auf: Nach einem
    Fehler schreiben Sie einfach weiter.

      - Am Ende einer Zeile brauchen Sie die Eingabetaste nicht. Nach dem
        letzten Zeichen geht es von selbst in der nächsten Zeile weiter.
      - Die Eingabetaste beendet eine Zeile vorzeitig. Was fehlt, zählt als
        Fehler.
      - Die Rücktaste löscht das zuletzt getippte Zeichen. Nutzen Sie sie
        sparsam: Weiterschreiben geht schneller als Zurückgehen.
      - Die Esc-Taste beendet die Übung sofort. Was Sie nicht getippt haben,
        zählt als Fehler.
      - Ein Leerzeichen ganz am Anfang einer Zeile wird nicht angenommen.

    Nach dem letzten Zeichen ist die Übung zu Ende, und ein Signal ertönt. Die
    Uhr läuft erst mit dem ersten Anschlag: Legen Sie die Finger in Ruhe
    zurecht.
    """

TUTORIAL_STATISTICS = """
    Nach jeder Übung zeigt ein Kasten (englisch beschriftet), wie es lief:

      Number of characters   die Zahl Ihrer Anschläge; bei einer Abschrift
                             auf Zeit die getippten Zeichen
      Number of errors       falsch getippte, fehlende oder zusätzliche Zeichen
      Accuracy rating        der Anteil der richtigen Zeichen
      Elapsed seconds        die Zeit vom ersten Anschlag bis zum Ende
      Number of words        je fünf getippte Zeichen zählen als ein Wort
      Words per minute       Ihr Tempo: die Wörter geteilt durch die Minuten

    Mit der Eingabetaste schließen Sie den Kasten und machen weiter.

    Achten Sie zuerst auf Genauigkeit. Das Tempo kommt mit der Übung, falsche
    Griffe aber wird man schwer wieder los. Erreichen Sie 95 Prozent oder mehr,
    bevor Sie zur nächsten Lektion gehen. Ist das Tastaturbild zu sehen, holt F2
    an einer Pause den Kasten der letzten Übung zurück.
    """

TUTORIAL_TRY = """
    Jetzt versuchen Sie eine Übung. Legen Sie die Finger in die Grundstellung.
    Tippen Sie {F} mit dem linken Zeigefinger, {J} mit dem rechten Zeigefinger und
    jedes Leerzeichen mit dem rechten Daumen. Der Blick bleibt auf dem Bildschirm.

    Drücken Sie die Eingabetaste und tippen Sie dann die beiden Zeilen im Band.
    """

TUTORIAL_DONE = """
    Gut gemacht: So funktioniert jede Übung. Wählen Sie im Menü Next Lesson, um
    weiterzumachen. Es beginnt immer die Lektion nach der zuletzt beendeten; als
    Nächstes kommt also Lektion 1, die Grundtasten. Lesson wiederholt jede
    Lektion, Statistics zeigt Tempo und Genauigkeit Finger für Finger, Practice
    lässt Sie frei schreiben, und Manual zeigt die Anleitung. F1 hilft jederzeit.
    """

KEYPAD_TITLE = "LEKTION 8  DER ZIFFERNBLOCK"
KEYPAD_HEADINGS = [
    "Übung 1: die Grundreihe 4 5 6 und das Pluszeichen.",
    "Übung 2: 7 8 9 über der Grundreihe und das Minuszeichen.",
    "Übung 3: 1 2 3 unter der Grundreihe.",
    "Übung 4: die 0 mit dem Daumen, [den Punkt] mit dem Ringfinger.",
    "Übung 5: Beträge.",
    "Übung 6: weitere Beträge.",
]
# The keypad lesson's introduction; see lang_en.
KEYPAD_INTRO = """
    Mit dem Ziffernblock rechts auf den meisten Tastaturen geben Sie Zahlen
    schnell mit einer Hand ein. Sie schalten ihn mit der Num-Taste ein. Die
    rechte Hand ruht auf seiner Grundreihe, den Tasten 4 5 6; die 5 trägt eine
    fühlbare Erhöhung.

      Zeigefinger auf 4              7 darüber, 1 darunter
      Mittelfinger auf 5             8 darüber, 2 darunter
      Ringfinger auf 6               9 darüber, 3 darunter und [der Punkt] [.]
{fingers}

{enter}
    """
KEYPAD_ENTER_BY_THUMB = {
    "fingers": """\
      Kleiner Finger                 das Minuszeichen - und das Pluszeichen +
      Daumen                         0 und die Eingabetaste""",
    "enter": """\
    Im Bild dieser Lektion liegt die Eingabetaste links neben 7 und 4, und der
    Daumen schlägt sie an. Der Ziffernblock hat keine Leertaste: In den Übungen
    sind die Zahlen durch Plus- und Minuszeichen verbunden, wie auf einer
    Rechenmaschine. Jede Zeile endet nach ihrem letzten Zeichen von selbst, und
    die Rücktaste löscht wie gewohnt. Zum Schluss üben Sie frei auf dem
    Ziffernblock.""",
}
KEYPAD_ENTER_BY_FOURTH = {
    "fingers": """\
      Kleiner Finger                 das Minuszeichen -, das Pluszeichen +
                                     und darunter die Eingabetaste
      Daumen                         0""",
    "enter": """\
    Im Bild dieser Lektion liegt die Eingabetaste rechts unten, zwei Reihen hoch
    unter dem Pluszeichen, und der kleine Finger schlägt sie an. Der
    Ziffernblock hat keine Leertaste: In den Übungen sind die Zahlen durch Plus-
    und Minuszeichen verbunden, wie auf einer Rechenmaschine. Jede Zeile endet
    nach ihrem letzten Zeichen von selbst, und die Rücktaste löscht wie gewohnt.
    Zum Schluss üben Sie frei auf dem Ziffernblock.""",
}

KEYPAD_SIDE = """
        Die leuchtenden Tasten
        sind die Grundreihe des
        Ziffernblocks: 4 5 6
        unter Zeige-, Mittel-
        und Ringfinger. Der
        kleine Finger ruht auf
        der hohen Taste +, der
        Daumen auf der 0.
        """

KEYPAD_REST = """
    Legen Sie die rechte Hand auf 4 5 6, den kleinen Finger auf +.

    Drücken Sie die Eingabetaste, um mit der Grundreihe zu beginnen.
    """

KEYPAD_UP = """
    Greifen Sie von der Grundreihe nach oben: der Zeigefinger zur 7, der
    Mittelfinger zur 8, der Ringfinger zur 9. Der kleine Finger greift von +
    nach oben zum Minuszeichen.

    Drücken Sie die Eingabetaste, um zu beginnen.
    """

KEYPAD_DOWN = """
    Greifen Sie von der Grundreihe nach unten: der Zeigefinger zur 1, der
    Mittelfinger zur 2, der Ringfinger zur 3. Nach jedem Griff geht es sofort
    zurück auf 4 5 6.

    Drücken Sie die Eingabetaste, um zu beginnen.
    """

KEYPAD_ZERO = """
    Der Daumen schlägt die 0 an, und der Ringfinger greift an der 3 vorbei nach
    unten zu [den Punkt]. Halten Sie den Daumen gekrümmt unter der Hand, dicht über
    der Taste 0.

    Drücken Sie die Eingabetaste, um zu beginnen.
    """

KEYPAD_ALL = """
    Jetzt alle Tasten des Ziffernblocks: Geldbeträge wie auf einem Kassenzettel.
    Der Blick bleibt auf dem Band, nicht auf dem Ziffernblock.

    Drücken Sie die Eingabetaste, um zu beginnen.
    """

KEYPAD_PRACTICE = """
    Freies Üben auf dem Ziffernblock: Tippen Sie beliebige Zahlen wie auf einer
    Rechenmaschine. Nur die Tasten des Ziffernblocks zählen; die Eingabetaste
    beginnt eine neue Zeile. Drücken Sie Esc, wenn Sie genug haben; die Zahlen
    danach zeigen Ihr Tempo.

    Drücken Sie die Eingabetaste, um zu beginnen.
    """

KEYPAD_DONE = """
    Lektion 8 ist geschafft: Sie geben Zahlen blind auf dem Ziffernblock ein.
    Anschläge auf dem Ziffernblock werden nicht aufgezeichnet: Statistics zählt
    nur die Tasten der Schreibmaschinentastatur. Die Lektionen 9 und 10 sind
    Abschriften auf Zeit auf der Schreibmaschinentastatur.

    Mit der Eingabetaste beenden Sie die Lektion.
    """

PRACTICE = """
    Freies Üben: Tippen Sie, was Sie wollen, mit allen Tasten, die Sie kennen,
    so lange Sie wollen. Hier ist nichts falsch, und die Eingabetaste beginnt
    eine neue Zeile. Drücken Sie Esc, wenn Sie genug haben; die Zahlen danach
    zeigen Ihr Tempo.

    Drücken Sie die Eingabetaste, um zu beginnen.
    """

LESSON07_DONE = """
    Lektion 7 ist geschafft: Sie kennen jede Taste der Schreibmaschinentastatur.
    Lektion 8 lehrt den Ziffernblock rechts auf der Tastatur; die Lektionen 9
    und 10 sind Abschriften auf Zeit, und Lektion 11 trainiert die Ausdauer.

    Mit der Eingabetaste beenden Sie die Lektion.
    """

TIMED_INTRO = """
    Eine Abschrift auf Zeit zeigt, wie schnell und wie sicher Sie über eine
    feste Zeit schreiben. {what}

      - Der Text füllt die obere Hälfte des Bildschirms; Sie tippen darunter.
      - Die Uhr läuft mit dem ersten Anschlag. Ist die Zeit um, endet die
        Abschrift mit der nächsten Taste, und ein Signal ertönt.
      - Jeder Text reicht bei 60 Wörtern in der Minute für die ganze Zeit.
        Sind Sie früher am Ende, endet die Abschrift dort, und Ihr Tempo wird
        aus der gebrauchten Zeit berechnet.
      - Bewertet wird nur das Stück Text, das Sie erreicht haben, und gezählt
        werden die Zeichen, die Sie getippt haben.

    Schreiben Sie in einem gleichmäßigen Tempo, das Sie halten können, etwas
    unter Ihrem besten. Halten Sie nicht an, um Fehler zu verbessern:
    Schreiben Sie weiter. Lassen Sie vor jeder Abschrift die Hände kurz ruhen
    und suchen Sie die Grundstellung.
    """

LESSON09_TITLE = "LEKTION 9  ABSCHRIFTEN AUF ZEIT"
LESSON09_WHAT = """Diese Lektion hat vier Abschriften: zwei von einer Minute,
    eine von zwei Minuten und eine von drei Minuten, in zwei Teilen von je
    anderthalb Minuten. Lektion 10 geht mit längeren weiter."""
LESSON09_HEADINGS = [
    "Abschrift 1: eine Minute. Die Uhr läuft mit dem ersten Anschlag.",
    "Abschrift 2: eine Minute. Halten Sie ein gleichmäßiges Tempo.",
    "Abschrift 3: zwei Minuten. Halten Sie nicht an, um zu verbessern.",
    "Abschrift 4, Teil %d von %d: 90 Sekunden. Der Blick bleibt auf dem Text.",
]
LESSON09_DONE = """
    Lektion 9 ist geschafft. Vergleichen Sie die Zahlen Ihrer Abschriften: Bei
    einer guten Schreibkraft sinkt das Tempo von einer Minute zu drei Minuten
    nur wenig. Lektion 10 bringt Abschriften von drei, vier und fünf Minuten.

    Mit der Eingabetaste beenden Sie die Lektion.
    """

LESSON10_TITLE = "LEKTION 10  ABSCHRIFTEN AUF ZEIT"
LESSON10_WHAT = """Diese Lektion hat drei längere Abschriften von drei, vier und
    fünf Minuten, auch mit Zahlen und Sonderzeichen. Jede kommt in zwei Teilen,
    die je einen Bildschirm füllen, mit der halben Zeit für jeden Teil."""
LESSON10_HEADINGS = [
    "Abschrift 1, Teil %d von %d: 90 Sekunden. Beginnen Sie, wenn Sie bereit sind.",
    "Abschrift 2, Teil %d von %d: zwei Minuten. Halten Sie das Tempo.",
    "Abschrift 3, Teil %d von %d: 150 Sekunden. Auch Zahlen und Zeichen.",
]
LESSON10_DONE = """
    Lektion 10 ist geschafft. Schreiben Sie ab und zu eine Abschrift auf Zeit,
    um zu sehen, wie Ihr Tempo wächst. Lektion 11 trainiert die Ausdauer mit
    einer langen Geschichte in fünf Teilen.

    Mit der Eingabetaste beenden Sie die Lektion.
    """

LESSON11_TITLE = "LEKTION 11  AUSDAUER"
ENDURANCE_INTRO = """
    Ausdauer heißt, lange Zeit gut zu schreiben. In dieser Lektion tippen Sie
    eine Geschichte in fünf langen Teilen, ohne Zeitgrenze. Jeder Teil füllt die
    obere Hälfte des Bildschirms, und die Zahlen nach jedem Teil zeigen, ob Tempo
    und Genauigkeit unterwegs halten.

      - Finden Sie einen Rhythmus: Schlagen Sie die Tasten in gleichmäßigem
        Takt an, die leichten Buchstaben nicht schneller als die schweren.
      - Sitzen Sie gut und halten Sie die Schultern locker. Anspannung macht
        früher müde als die Arbeit selbst.
      - Nehmen Sie zwischen den Teilen die Hände von der Tastatur, schütteln
        Sie sie aus und sehen Sie einen Moment vom Bildschirm weg.
      - Lässt die Genauigkeit nach, schreiben Sie etwas langsamer, statt
        aufzuhören.

    Die Esc-Taste beendet einen Teil vorzeitig, doch der Rest seines Textes
    zählt dann als Fehler.
    """
ENDURANCE_HEADING = "Die lange Fahrt nach Norden, Teil %d von %d. Finden Sie Ihren Rhythmus."
LESSON11_DONE = """
    Lektion 11 ist geschafft und mit ihr der ganze Kurs: Herzlichen
    Glückwunsch! Halten Sie Ihr Können, indem Sie jeden Tag ein wenig
    schreiben. Lesson wiederholt jede Lektion, Practice lässt Sie jeden
    beliebigen Text tippen, und Statistics zeigt, welche Finger noch Übung
    brauchen.

    Mit der Eingabetaste beenden Sie die Lektion.
    """


# ---- The generated lessons (courses/generated.py) ----

AND = "und"
LIST_BREAK = "; "   # between the parts of a list that have commas of their own
TYPES_BREAK = ". "  # between the fingers of a note of lesson 7: a sentence each
DRILL = "Übung %d: %s"
# A finger after "mit" (dative) and at the head of a table row.
FINGERS_WITH = {0: "dem linken kleinen Finger", 1: "dem linken Ringfinger",
                2: "dem linken Mittelfinger", 3: "dem linken Zeigefinger",
                6: "dem rechten Zeigefinger", 7: "dem rechten Mittelfinger",
                8: "dem rechten Ringfinger", 9: "dem rechten kleinen Finger"}
FINGERS_TITLE = {0: "Linker kleiner Finger", 1: "Linker Ringfinger", 2: "Linker Mittelfinger",
                 3: "Linker Zeigefinger", 6: "Rechter Zeigefinger", 7: "Rechter Mittelfinger",
                 8: "Rechter Ringfinger", 9: "Rechter kleiner Finger"}
PUNCTUATION_NAMES = {
    ",": "das Komma", ".": "der Punkt", ";": "das Semikolon", ":": "der Doppelpunkt",
    "'": "der Apostroph", '"': "das Anführungszeichen", "-": "der Bindestrich",
    "_": "der Unterstrich", "/": "der Schrägstrich", "\\": "der umgekehrte Schrägstrich",
    "!": "das Ausrufezeichen", "?": "das Fragezeichen", "<": "das Kleinerzeichen",
    ">": "das Größerzeichen",
}
COUNTS = {1: "einen Teil", 2: "zwei Teile", 3: "drei Teile", 4: "vier Teile"}
DIRECTIONS = {"up": "nach oben", "down": "nach unten", "up and right": "nach rechts oben",
              "up and left": "nach links oben", "down and right": "nach rechts unten",
              "down and left": "nach links unten", "right": "nach rechts",
              "up and far right": "weit nach rechts oben", "far right": "weit nach rechts",
              "out": "nach außen"}


def finger(f):
    return FINGERS_WITH[f]


def finger_title(f):
    return FINGERS_TITLE[f]


def finger_types(f, chars):
    """The finger as the subject of a sentence: "Der linke kleine Finger tippt ..."."""
    subject = FINGERS_WITH[f].replace("dem ", "Der ").replace("en ", "e ")
    return "%s tippt %s" % (subject, chars)


def shown(name, c):
    return "%s (%s)" % (name.split(" ", 1)[1], c)


def way(direction, key):
    return "%s %s" % (key, direction)


def belongs(keys, f):
    return "%s (%s)" % (keys, FINGERS_TITLE[f][0].lower() + FINGERS_TITLE[f][1:])


def home_key(f, key):
    return "  %s auf %s" % (FINGERS_TITLE[f], key)


LESSON01_TITLE = "LEKTION 1  DIE GRUNDREIHE"
LESSON01_INTRO = """
    In dieser Lektion lernen Sie die Grundreihe: {a} {s} {d} {f} und {g} für die
    linke Hand, {h} {j} {k} {l} und {sc} für die rechte Hand, dazu die Leertaste.

    Jeder Finger hat eine Grundtaste und kehrt nach jedem Griff zu ihr zurück.

      Linke Hand    kleiner Finger {a}   Ringfinger {s}   Mittelfinger {d}
                    Zeigefinger {f}, er greift nach rechts zu {g}
      Rechte Hand   Zeigefinger {j}, er greift nach links zu {h}
                    Mittelfinger {k}   Ringfinger {l}   kleiner Finger {sc}
      Daumen        die Leertaste, angeschlagen mit dem rechten Daumen

    Halten Sie die Finger gekrümmt und locker auf den Tasten. Schlagen Sie
    jede Taste kurz an und lassen Sie sie gleich wieder los. Nach {g} oder {h}
    kehrt der Zeigefinger sofort auf {f} oder {j} zurück.
    """
LESSON01_NOTE = """
    Die leuchtenden Tasten sind die Grundreihe und die Leertaste. Legen Sie die
    Finger auf {left} und {right}, die Daumen über die Leertaste. Ertasten Sie
    die Erhöhungen auf {f} und {j}. Suchen Sie die Grundstellung dreimal, den
    Blick auf dem Bildschirm. Die Übungen beginnen mit den Zeigefingern.
    """
PRESS_READY = "Drücken Sie die Eingabetaste, wenn Sie bereit sind."
PRESS_START = "Drücken Sie die Eingabetaste, um zu beginnen."
PRESS_FINISH = "Mit der Eingabetaste beenden Sie die Lektion."
LESSON01_PAIRS = ["{0} und {1} mit den Zeigefingern, das Leerzeichen mit dem rechten Daumen.",
                  "{0} und {1} mit den Mittelfingern.",
                  "{0} und {1} mit den Ringfingern.",
                  "{0} und {1} mit den kleinen Fingern."]
LESSON01_REACH = "{0} und {1}. Die Zeigefinger greifen zur Mitte und kehren sofort zurück."
HOME_ROW = "die ganze Grundreihe."
HOME_WORDS = "Wörter aus der Grundreihe."
MORE_WORDS = "weitere Wörter. Schreiben Sie gleichmäßig."
HOME_PHRASES = "Wortgruppen aus der Grundreihe."
LESSON01_DONE = """
    Lektion 1 ist geschafft: Sie kennen die Grundreihe. Wiederholen Sie sie, bis
    Sie die Übungen tippen können, ohne auf die Hände zu sehen. Lektion 2 lehrt
    die Griffe der Mittelfinger und der Zeigefinger zur oberen Reihe.
    """

REACH_TITLES = {"LESSON02": "GRIFFE DER MITTELFINGER", "LESSON03": "GRIFFE DER RINGFINGER",
                "LESSON04": "GRIFFE DER KLEINEN FINGER"}
LESSON_TITLE = "LEKTION %d  %s"
REACH_SUMMARIES = {
    "LESSON02": "greifen die Mittelfinger von ihren Grundtasten nach oben und unten, und die "
                "Zeigefinger greifen zur oberen Reihe",
    "LESSON03": "greifen die Ringfinger von ihren Grundtasten nach oben und unten, und die "
                "Zeigefinger greifen zur unteren Reihe",
    "LESSON04": "greifen die kleinen Finger von ihren Grundtasten aus",
}
REACH_INTRO = "In dieser Lektion %s:\n\n%s\n\n%s"
EVERY_LETTER = "Nach dieser Lektion kennen Sie alle Buchstaben"
BUT_NUMBER_ROW = " außer %s in der Zahlenreihe, die Lektion 6 mit den Ziffern lehrt."
NEXT_LESSON = {
    "LESSON02": "Lektion 3 lehrt die Griffe der Ringfinger und der Zeigefinger zur unteren "
                "Reihe.",
    "LESSON03": "Lektion 4 lehrt die Griffe der kleinen Finger.",
    "LESSON04": "Lektion 5 lehrt die Umschalttasten für die Großbuchstaben.",
}
ADVICE = {
    "LESSON02": "Die obere Reihe liegt ein wenig links von der Grundreihe, die untere ein "
                "wenig rechts. Greifen Sie mit einem Finger und lassen Sie die anderen nahe "
                "bei ihren Grundtasten. Dann geht es sofort zurück.",
    "LESSON03": "Der Ringfinger ist weniger beweglich als die anderen: Halten Sie die Hand "
                "ruhig und lassen Sie den Finger greifen. {b} ist der weiteste Griff des "
                "linken Zeigefingers; er geht rechts an {v} vorbei.",
    "LESSON04": "Die kleinen Finger sind die schwächsten. Schlagen Sie fest, aber leicht an, "
                "und lassen Sie die anderen Finger auf ihren Grundtasten, während der kleine "
                "Finger greift.",
}
LIT_NEW = ("Neu sind die leuchtenden Tasten: %s. Jeder Griff beginnt und endet auf den "
           "Grundtasten.")
LIT_NEW_SHORT = "Neu sind die leuchtenden Tasten. Jeder Griff beginnt und endet auf den\nGrundtasten."
REACH_HEADING = "%s mit %s, von %s aus."
LETTER_GROUPS = "Buchstabengruppen mit den neuen Tasten."
WORDS_WITH = "Wörter mit %s."
PUNCTUATION_DRILLS = {
    ",": "Wörter und Kommas. Nach jedem Komma ein Leerzeichen.",
    ";": "Wörter und Semikolons. Nach jedem ein Leerzeichen.",
    "!": "Wörter und Ausrufezeichen.",
    "/": "Wörter mit Schrägstrich, ohne Leerzeichen.",
    "-": "Wörter mit Bindestrich, ohne Leerzeichen.",
    "'": "Wörter mit Apostroph.",
}
MARK_JOINS = {",": "%s,", ";": "%s;", "!": "%s!"}
PHRASES = "Wortgruppen."
MORE_PHRASES = "Wortgruppen. Der Blick bleibt auf dem Band."
REACH_DONE = "Lektion %d ist geschafft: %s sind Ihnen jetzt vertraut. %s"

LESSON05_TITLE = "LEKTION 5  GROSSBUCHSTABEN"
STOP_SHIFTED = ("\n\nAuf dieser Tastatur ist der Punkt das obere Zeichen seiner Taste: Auch er "
                "kommt mit der Umschalttaste der anderen Hand.")
LESSON05_INTRO = """
    Einen Großbuchstaben tippen Sie mit gedrückter Umschalttaste. An jedem Ende
    der unteren Reihe liegt eine Umschalttaste, und Sie nehmen immer die auf der
    anderen Seite als den Buchstaben:

      Ein Buchstabe der rechten Hand (%s)
          die linke Umschalttaste mit dem linken kleinen Finger halten.
      Ein Buchstabe der linken Hand (%s)
          die rechte Umschalttaste mit dem rechten kleinen Finger halten.

    Der Anschlag hat drei Schritte: Der kleine Finger hält die Umschalttaste,
    die andere Hand schlägt den Buchstaben an, dann kehren beide Finger auf
    ihre Grundtasten zurück. Die Hand, die umschaltet, bleibt nahe an ihrer
    Grundstellung; nur der kleine Finger bewegt sich.%s
    """
LESSON05_NOTE = """
    Die Umschalttasten leuchten. Die linke gehört dem linken kleinen Finger und
    dient den Buchstaben der rechten Hand, die rechte gehört dem rechten kleinen
    Finger und dient den Buchstaben der linken Hand. Umschalttaste halten,
    Buchstaben anschlagen, beide loslassen.

    Drücken Sie die Eingabetaste, um mit der linken Umschalttaste zu beginnen.
    """
LEFT_SHIFT = "die linke Umschalttaste mit den Buchstaben der rechten Hand."
RIGHT_SHIFT = "die rechte Umschalttaste mit den Buchstaben der linken Hand."
BOTH_SHIFTS = "beide Umschalttasten."
CAPITALS = "Großbuchstaben in ganzen Sätzen."
SENTENCES = "Sätze. Halten Sie die Umschalttaste, bis der Buchstabe steht."
LESSON05_DONE = """
    Lektion 5 ist geschafft: Sie tippen Großbuchstaben mit der Umschalttaste der
    anderen Hand. Lektion 6 lehrt die Zahlenreihe, die Ziffern 1 bis 0 oben auf
    der Tastatur.

    Mit der Eingabetaste beenden Sie die Lektion.
    """

LESSON06_TITLE = "LEKTION 6  ZAHLEN"
DIGITS_SHIFTED = ("\n\nAuf dieser Tastatur sind die Ziffern die oberen Zeichen ihrer Tasten: "
                  "Halten Sie wie bei einem Großbuchstaben die Umschalttaste der anderen Hand. "
                  "Ohne Umschalttaste geben die Tasten %s")
DIGITS_SHIFTED_LETTERS = ", und diese Lektion lehrt auch die Buchstaben darunter."
DIGIT_ROW_LETTERS = ("\n\nIn der Zahlenreihe liegen auch Buchstaben: Diese Lektion lehrt %s, "
                     "ohne Umschalttaste getippt.")
LESSON06_INTRO = """
    Die Ziffern liegen in der obersten Reihe der Tastatur, zwei Reihen über den
    Grundtasten. Jeder Finger greift von seiner Grundtaste nach oben und kehrt
    sofort zurück:

    %s

    Der Griff zur Zahlenreihe ist weit: Halten Sie die Hand ruhig und strecken
    Sie den Finger; die Nachbarn bleiben leicht in der Nähe der Grundtasten.%s
    """
LESSON06_NOTE = ("Die Ziffern leuchten. Die linke Hand tippt 1 bis 5, die rechte 6 bis 0, "
                 "jeder Finger die Ziffern über seiner Grundtaste.")
DIGITS_HOLD_SHIFT = " Halten Sie für jede Ziffer die Umschalttaste."
PRESS_LEFT_HAND = "Drücken Sie die Eingabetaste, um mit der linken Hand zu beginnen."
LEFT_DIGITS = "die Ziffern der linken Hand."
RIGHT_DIGITS = "die Ziffern der rechten Hand."
ALL_DIGITS = "alle Ziffern."
NUMBERS_WITH_WORDS = "Zahlen mit Wörtern."
LESSON06_DONE = """
    Lektion 6 ist geschafft: Sie tippen Zahlen, ohne hinzusehen. Lektion 7 lehrt
    die Sonderzeichen: die Satzzeichen, die Zeichen über den Ziffern und rechts
    auf der Tastatur, die Akzente der toten Tasten und die Zeichen mit AltGr.

    Mit der Eingabetaste beenden Sie die Lektion.
    """

LESSON07_TITLE = "LEKTION 7  SONDERZEICHEN"
SYMBOL_PARTS = ["die Buchstabentasten mit Umschalttaste",
                "die Tasten rechts der Buchstaben", "die übrigen Zeichen der Zahlenreihe",
                "die Tasten am Rand der Tastatur"]
SYMBOL_NOTE = ("Teil %d, %s: %s. %s. Für ein oberes Zeichen halten Sie die Umschalttaste der "
               "anderen Hand.")
SYMBOL_NOTE_SHORT = ("Teil %d, %s: %s. Für ein oberes Zeichen halten Sie die Umschalttaste "
                     "der anderen Hand.")
LESSON07_INTRO = """
    Die meisten Sonderzeichen teilen sich eine Taste mit einem Buchstaben, einer
    Ziffer oder einem Satzzeichen: Viele sind das obere Zeichen der Taste und
    werden mit der Umschalttaste getippt. Halten Sie wie bei Großbuchstaben die
    Umschalttaste der anderen Hand.

    Diese Lektion hat %s:

    %s

    Jeder Teil zeigt zuerst seine Tasten leuchtend auf der Tastatur.
    """
# How the drills of lesson 7 use a symbol, where this language differs (see generated.py).
SYMBOL_USES = {}
EVERY_SYMBOL = "alle Sonderzeichen."

# ---- Lesson 7's parts on the dead keys and AltGr (courses/accents.py) ----

COUNTS.update({5: "fünf Teile", 6: "sechs Teile"})
ACCENT_PART = "Akzente mit toten Tasten"
ALTGR_PART = "Zeichen mit AltGr"
ACCENT_NAMES = {"^": "der Zirkumflex ^", "´": "der Akut", "`": "der Gravis `",
                "¨": "das Trema"}
FINGERS_NAMED = {0: "linker kleiner Finger", 1: "linker Ringfinger", 2: "linker Mittelfinger",
                 3: "linker Zeigefinger", 6: "rechter Zeigefinger", 7: "rechter Mittelfinger",
                 8: "rechter Ringfinger", 9: "rechter kleiner Finger"}


def dead_key_line(accent, shifted, f, results):
    """A line of the table of dead keys: the accent, how its key is struck, what it makes."""
    how = "mit Umschalttaste" if shifted else "ohne Umschalttaste"
    return "  %-20s %s, %s: %s" % (ACCENT_NAMES.get(accent, accent), FINGERS_NAMED[f], how,
                                   results)


ACCENT_TITLE = "LEKTION 7  AKZENTE UND TOTE TASTEN"
ACCENT_INTRO = """
    Wörter aus anderen Sprachen wie Café, Crêpe oder voilà schreibt man mit
    Akzent. Die Buchstaben mit Akzent tippen Sie mit einer toten Taste: Sie
    schreibt beim Anschlag nichts, sondern hält ihren Akzent für den nächsten
    Buchstaben bereit.

    Schlagen Sie zuerst die tote Taste an und lassen Sie sie los: Noch erscheint
    nichts. Schlagen Sie dann den Buchstaben an: Der Akzent erscheint mit ihm.
    Die Taste des Akuts und danach die Taste E ergeben é. In den Übungen
    leuchtet die tote Taste zusammen mit dem Buchstaben.

    %s

    Bei einem Akzent mit der Umschalttaste lassen Sie die Umschalttaste los,
    bevor Sie den Buchstaben anschlagen.
    """
ACCENT_NOTE = ("Teil %d, Akzente: %s. Die tote Taste und der Buchstabe leuchten zusammen: "
               "Schlagen Sie erst den Akzent an, dann den Buchstaben.")
ACCENT_WORDS_HEADING = "Wörter mit Akzent."
ACCENT_SENTENCES_HEADING = "Sätze mit Akzenten."
ALTGR_TITLE = "LEKTION 7  ZEICHEN MIT ALTGR"
ALTGR_WITH = "AltGr und %s"
ALTGR_INTRO = """
    Einige Tasten haben ein drittes Zeichen; auf dem Bild der Tastatur steht es
    rechts neben dem unteren Zeichen der Taste. Um es zu tippen, halten Sie die
    Taste AltGr rechts von der Leertaste mit dem rechten Daumen, schlagen die
    Taste an und lassen AltGr wieder los. So tippen Sie das At-Zeichen (@) von
    E-Mail-Adressen, eckige und geschweifte Klammern und den umgekehrten
    Schrägstrich von Dateipfaden.

    %s

    %s
    """
UNSHOWN_NAMES = {"€": "das Euro-Zeichen"}
ALTGR_UNSHOWN = ("%s tippen Sie mit AltGr und %s; dieses Programm kann es nicht anzeigen, und die "
                 "Übungen verwenden es nicht.")
ALTGR_NOTE = ("Teil %d, Zeichen mit AltGr: %s. Die Taste leuchtet mit AltGr: Halten Sie "
              "AltGr mit dem rechten Daumen, schlagen Sie die Taste an, lassen Sie AltGr los.")
ALTGR_USES_HEADING = "Zeichen mit AltGr im Text."

# Words of a heading that say its drill holds whole sentences (the checkers hold them to it).
SENTENCE_WORDS = ("satz", "sätze", "sätzen")
