"""The French texts of a course, under the names of lang_en. The learner is addressed with
"vous". The texts are written as paragraphs (blank-line separated; a paragraph that begins with
a blank is a table and stays as written) and laid out for the screen by the generator (WRAP
True), which never breaks a line at the blank before : ; ! ?. The keys are named as French
keyboards and typists name them: Maj, Entrée, Retour arrière, barre d'espace, Échap. The
program's own menus and boxes keep their English names, and the texts call them so. Code page
437 has no È À Ê Â nor œ: the texts are written around them."""

WRAP = True


def keypad_words(text, point):
    """A text that names the keypad's decimal key: [le point], [.] stand for it."""
    name = {".": "le point", ",": "la virgule"}[point]
    return text.replace("[le point]", name).replace("[.]", point)


# ---- The shared sections (courses/common.py) ----

TUTORIAL_TITLE = "KEYLOOM : PREMIERS PAS"
SITTING_TITLE = "BIEN S'INSTALLER"
DRILL_TITLE = "COMMENT SE DÉROULE UN EXERCICE"
STATISTICS_TITLE = "LE BILAN D'UN EXERCICE"
TUTORIAL_DRILL_HEADING = "Tapez les deux lignes de la bande, les yeux sur l'écran."

TUTORIAL_WELCOME = """
    Bienvenue dans Keyloom. Cette initiation vous montre comment le programme
    fonctionne : l'écran, l'image du clavier, la bonne position assise et la
    place des mains, le déroulement d'un exercice et les chiffres qui le
    suivent. Pour finir, vous taperez vous-même un court exercice.

    Une leçon s'affiche un écran à la fois. Quand la dernière ligne de l'écran
    indique PRESS ENTER TO CONTINUE, lisez l'écran, puis appuyez sur Entrée
    pour passer au suivant.

    Pendant une telle pause, la touche Échap quitte aussitôt la leçon et vous ramène
    au menu. Une leçon quittée avant la fin n'est pas enregistrée : elle reste
    votre prochaine leçon.

    Quand l'image du clavier est à l'écran, c'est la touche Entrée de l'image
    qui clignote. Appuyez sur Entrée pour continuer ; si vous appuyez alors sur
    Échap, Keyloom vous demande si vous voulez vraiment quitter la leçon.

    Appuyez maintenant sur Entrée pour voir l'image du clavier.
    """

TUTORIAL_PICTURE = """
    Voici l'image du clavier : ses touches sont placées comme sur le vôtre. Les
    huit touches au cadre de couleur sont les touches de repos : {A} {S} {D} {F} à
    gauche et {J} {K} {L} {;} à droite. Les doigts s'y posent et y reviennent
    après chaque mouvement vers une autre touche.

    Regardez la touche Entrée à droite : elle clignote. Appuyez sur Entrée.
    """

TUTORIAL_LIT = """
    Les touches qu'une leçon enseigne sont allumées, comme ici les touches de
    repos. Les touches connues montrent leurs caractères, celles à venir sont
    des cadres vides. Pendant la frappe, chaque touche frappée s'allume dans
    l'image : vous la trouvez ainsi sans regarder vos mains. Gardez les yeux sur
    l'écran, c'est tout le secret de la dactylographie.
    """

TUTORIAL_SITTING = """
    Une bonne frappe commence par une bonne position.

      - Asseyez-vous droit, le dos contre le dossier, les pieds à plat au sol.
      - Placez le clavier un peu devant vous, à hauteur des coudes, le milieu
        de la barre d'espace face à votre corps.
      - Laissez pendre les bras le long du corps, les avant-bras à l'horizontale.
      - Gardez les poignets bas et droits, sans les poser sur la table pendant
        la frappe.
      - Arrondissez les doigts : seul le bout des doigts touche les touches.
      - Frappez chaque touche d'un coup bref et léger, et relâchez-la aussitôt.
      - Regardez l'écran, pas vos mains.
      - De temps en temps, reposez vos yeux et étirez mains et épaules.

    De courtes séances chaque jour valent mieux qu'une longue par semaine.
    """

TUTORIAL_HOME = """
    La position de base : les doigts gauches sur {A} {S} {D} {F}, les doigts droits
    sur {J} {K} {L} {;}. Sur la plupart des claviers, {F} et {J} portent un petit
    relief : les index les trouvent sans regarder. Les pouces effleurent la
    barre d'espace ; frappez-la avec le pouce droit. Retirez les mains et
    retrouvez la position de base, les yeux sur l'écran.
    """

TUTORIAL_DRILL = """
    Un exercice montre une ou plusieurs lignes dans une bande de couleur.
    Recopiez-les exactement dans les lignes du dessous, espaces compris. Aucune
    touche ne vous arrête : après une faute, continuez.

      - En fin de ligne, inutile d'appuyer sur Entrée : après le dernier
        caractère, la frappe passe seule à la ligne suivante.
      - Entrée termine une ligne plus tôt. Ce qui manque compte comme faute.
      - Retour arrière efface le dernier caractère tapé. Utilisez-le peu :
        continuer va plus vite que revenir en arrière.
      - Échap arrête l'exercice aussitôt. Ce qui n'est pas tapé compte comme
        faute.
      - Une espace tout au début d'une ligne n'est pas prise en compte.

    L'exercice se termine avec son dernier caractère, et un signal sonne. Le
    chronomètre part à la première frappe : placez d'abord vos doigts.
    """

TUTORIAL_STATISTICS = """
    Après chaque exercice, un cadre (en anglais) montre votre résultat :

      Number of characters   vos frappes ; dans une copie chronométrée,
                             les caractères tapés
      Number of errors       caractères faux, oubliés ou ajoutés
      Accuracy rating        la part de caractères justes
      Elapsed seconds        le temps de la première frappe à la fin
      Number of words        chaque groupe de cinq caractères compte un mot
      Words per minute       votre vitesse : les mots divisés par les minutes

    Appuyez sur Entrée pour fermer le cadre et continuer.

    Visez d'abord la justesse. La vitesse vient avec la pratique, mais une
    mauvaise habitude se perd difficilement. Atteignez 95 pour cent ou plus
    avant de passer à la leçon suivante. Tant que l'image du clavier est
    affichée, F2 à une pause rappelle le cadre du dernier exercice.
    """

TUTORIAL_TRY = """
    Essayez maintenant un exercice. Placez les doigts en position de base.
    Tapez {F} avec l'index gauche, {J} avec l'index droit et chaque espace avec le
    pouce droit. Gardez les yeux sur l'écran.

    Appuyez sur Entrée, puis tapez les deux lignes qui apparaissent.
    """

TUTORIAL_DONE = """
    Bravo : chaque exercice se déroule ainsi. Choisissez Next Lesson dans le menu
    pour continuer : il lance la leçon qui suit la dernière terminée, ici la
    leçon 1. Lesson reprend une leçon, Statistics montre vitesse et justesse
    doigt par doigt, Practice permet de taper librement, Manual affiche le guide
    et F1 donne de l'aide à tout moment.
    """

KEYPAD_TITLE = "LEÇON 8  LE PAVÉ NUMÉRIQUE"
KEYPAD_HEADINGS = [
    "Exercice 1 : la rangée de repos 4 5 6 et le signe plus.",
    "Exercice 2 : 7 8 9 au-dessus de la rangée de repos, et le signe moins.",
    "Exercice 3 : 1 2 3 au-dessous de la rangée de repos.",
    "Exercice 4 : le 0 avec le pouce, [le point] avec l'annulaire.",
    "Exercice 5 : des montants.",
    "Exercice 6 : d'autres montants.",
]
# The keypad lesson's introduction; see lang_en.
KEYPAD_INTRO = """
    Le pavé numérique, à droite de la plupart des claviers, sert à saisir des
    nombres vite et d'une seule main. Activez-le avec la touche Verr Num. La
    main droite repose sur sa rangée de repos, les touches 4 5 6 ; le 5 porte
    un relief.

      Index sur 4                    7 au-dessus, 1 au-dessous
      Majeur sur 5                   8 au-dessus, 2 au-dessous
      Annulaire sur 6                9 au-dessus, 3 au-dessous, et [le point] [.]
{fingers}

{enter}
    """
KEYPAD_ENTER_BY_THUMB = {
    "fingers": """\
      Auriculaire                    le signe moins - et le signe plus +
      Pouce                          0 et Entrée""",
    "enter": """\
    Dans l'image de cette leçon, la touche Entrée se trouve à gauche de 7 et 4,
    et le pouce la frappe. Le pavé n'a pas de barre d'espace : dans les
    exercices, les nombres sont reliés par des signes plus et moins, comme sur
    une machine à calculer. Chaque ligne se termine seule après son dernier
    caractère, et Retour arrière efface comme d'habitude. Pour finir, vous
    vous exercez librement sur le pavé.""",
}
KEYPAD_ENTER_BY_FOURTH = {
    "fingers": """\
      Auriculaire                    le signe moins -, le signe plus +
                                     et Entrée au-dessous
      Pouce                          0""",
    "enter": """\
    Dans l'image de cette leçon, la touche Entrée se trouve en bas à droite,
    haute de deux rangées sous le signe plus, et l'auriculaire la frappe. Le
    pavé n'a pas de barre d'espace : dans les exercices, les nombres sont
    reliés par des signes plus et moins, comme sur une machine à calculer.
    Chaque ligne se termine seule après son dernier caractère, et Retour
    arrière efface comme d'habitude. Pour finir, vous vous exercez librement
    sur le pavé.""",
}

KEYPAD_SIDE = """
        Les touches allumées
        sont la rangée de repos
        du pavé : 4 5 6 sous
        l'index, le majeur et
        l'annulaire.
        L'auriculaire repose
        sur la haute touche +,
        le pouce sur le 0.
        """

KEYPAD_REST = """
    Posez la main droite sur 4 5 6, l'auriculaire sur +.

    Appuyez sur Entrée pour commencer par la rangée de repos.
    """

KEYPAD_UP = """
    Montez depuis la rangée de repos : l'index vers 7, le majeur vers 8,
    l'annulaire vers 9. L'auriculaire monte de + vers le signe moins.

    Appuyez sur Entrée pour commencer.
    """

KEYPAD_DOWN = """
    Descendez depuis la rangée de repos : l'index vers 1, le majeur vers 2,
    l'annulaire vers 3. Revenez aussitôt sur 4 5 6 après chaque mouvement.

    Appuyez sur Entrée pour commencer.
    """

KEYPAD_ZERO = """
    Le pouce frappe le 0, et l'annulaire descend au-delà du 3 jusqu'à [le point].
    Gardez le pouce arrondi sous la main, juste au-dessus de la touche 0.

    Appuyez sur Entrée pour commencer.
    """

KEYPAD_ALL = """
    Maintenant toutes les touches du pavé : des sommes d'argent, comme sur un
    ticket de caisse. Gardez les yeux sur la bande, pas sur le pavé.

    Appuyez sur Entrée pour commencer.
    """

KEYPAD_PRACTICE = """
    Exercice libre sur le pavé : tapez les nombres que vous voulez, comme sur
    une machine à calculer. Seules les touches du pavé comptent ; Entrée
    commence une nouvelle ligne. Appuyez sur Échap quand vous avez fini : les
    chiffres montrent alors votre vitesse.

    Appuyez sur Entrée pour commencer.
    """

KEYPAD_DONE = """
    La leçon 8 est terminée : vous saisissez les nombres au toucher sur le pavé.
    Les frappes du pavé ne sont pas enregistrées : Statistics ne compte que les
    touches du clavier principal. Les leçons 9 et 10 sont des copies
    chronométrées sur le clavier principal.

    Appuyez sur Entrée pour terminer la leçon.
    """

PRACTICE = """
    Exercice libre : tapez ce que vous voulez, avec toutes les touches que vous
    connaissez, aussi longtemps que vous voulez. Rien n'est faux ici, et Entrée
    commence une nouvelle ligne. Appuyez sur Échap quand vous avez fini : les
    chiffres montrent alors votre vitesse.

    Appuyez sur Entrée pour commencer.
    """

LESSON07_DONE = """
    La leçon 7 est terminée : vous connaissez toutes les touches du clavier
    principal. La leçon 8 enseigne le pavé numérique, à droite du clavier ; les
    leçons 9 et 10 sont des copies chronométrées, et la leçon 11 développe
    l'endurance.

    Appuyez sur Entrée pour terminer la leçon.
    """

TIMED_INTRO = """
    Une copie chronométrée montre à quelle vitesse et avec quelle justesse vous
    tapez pendant un temps donné. {what}

      - Le texte occupe le haut de l'écran ; vous tapez au-dessous.
      - Le chronomètre part à la première frappe. Le temps écoulé, la copie
        s'arrête à la touche suivante, et un signal sonne.
      - Chaque texte dure tout le temps prévu à 60 mots par minute. Si vous
        arrivez au bout avant, la copie s'arrête là, et votre vitesse est
        calculée sur le temps mis.
      - Seule la partie du texte atteinte est notée, et les caractères comptés
        sont ceux que vous avez tapés.

    Tapez à un rythme régulier que vous pouvez tenir, un peu sous votre
    meilleure vitesse. Ne vous arrêtez pas pour corriger : continuez. Avant
    chaque copie, reposez un instant les mains et retrouvez la position de
    base.
    """

LESSON09_TITLE = "LEÇON 9  COPIES CHRONOMÉTRÉES"
LESSON09_WHAT = """Cette leçon compte quatre copies : deux d'une minute, une de
    deux minutes et une de trois minutes, tapée en deux parties d'une minute et
    demie. La leçon 10 en propose de plus longues."""
LESSON09_HEADINGS = [
    "Copie 1 : une minute. Le chronomètre part à la première frappe.",
    "Copie 2 : une minute. Gardez un rythme régulier.",
    "Copie 3 : deux minutes. Ne vous arrêtez pas pour corriger.",
    "Copie 4, partie %d sur %d : 90 secondes. Les yeux sur le texte.",
]
LESSON09_DONE = """
    La leçon 9 est terminée. Comparez les chiffres de vos copies : chez une
    bonne dactylo, la vitesse baisse à peine d'une minute à trois. La leçon 10
    propose des copies de trois, quatre et cinq minutes.

    Appuyez sur Entrée pour terminer la leçon.
    """

LESSON10_TITLE = "LEÇON 10  COPIES CHRONOMÉTRÉES"
LESSON10_WHAT = """Cette leçon compte trois copies plus longues, de trois,
    quatre et cinq minutes, avec aussi des chiffres et des signes. Chacune vient
    en deux parties qui remplissent chacune un écran, avec la moitié du temps
    pour chaque partie."""
LESSON10_HEADINGS = [
    "Copie 1, partie %d sur %d : 90 secondes. Commencez quand vous voulez.",
    "Copie 2, partie %d sur %d : deux minutes. Gardez un rythme régulier.",
    "Copie 3, partie %d sur %d : 150 secondes. Aussi des chiffres et des signes.",
]
LESSON10_DONE = """
    La leçon 10 est terminée. Faites de temps en temps une copie chronométrée
    pour voir votre vitesse progresser. La leçon 11 développe l'endurance avec
    une longue histoire en cinq parties.

    Appuyez sur Entrée pour terminer la leçon.
    """

LESSON11_TITLE = "LEÇON 11  L'ENDURANCE"
ENDURANCE_INTRO = """
    L'endurance, c'est bien taper longtemps. Dans cette leçon, vous tapez une
    histoire en cinq longues parties, sans limite de temps. Chaque partie
    occupe le haut de l'écran, et les chiffres après chacune montrent si votre
    vitesse et votre justesse tiennent sur la durée.

      - Trouvez un rythme : frappez les touches à cadence égale, les lettres
        faciles pas plus vite que les difficiles.
      - Tenez-vous bien et gardez les épaules souples. La tension fatigue plus
        vite que le travail lui-même.
      - Entre deux parties, retirez les mains du clavier, secouez-les et
        détournez un instant les yeux de l'écran.
      - Si la justesse baisse, ralentissez un peu plutôt que de vous arrêter.

    Échap arrête une partie plus tôt, mais le reste de son texte compte alors
    comme faute.
    """
ENDURANCE_HEADING = "La longue route du Nord, partie %d sur %d. Trouvez un rythme égal."
LESSON11_DONE = """
    La leçon 11 est terminée, et avec elle tout le cours : félicitations !
    Entretenez votre habileté en tapant un peu chaque jour. Lesson reprend
    n'importe quelle leçon, Practice permet de taper le texte de votre choix,
    et Statistics montre les doigts qui ont encore besoin de travail.

    Appuyez sur Entrée pour terminer la leçon.
    """


# ---- The generated lessons (courses/generated.py) ----

AND = "et"
LIST_BREAK = " ; "   # between the parts of a list that have commas of their own
TYPES_BREAK = ". "  # between the fingers of a note of lesson 7: a sentence each
DRILL = "Exercice %d : %s"
FINGERS = {0: "l'auriculaire gauche", 1: "l'annulaire gauche", 2: "le majeur gauche",
           3: "l'index gauche", 6: "l'index droit", 7: "le majeur droit",
           8: "l'annulaire droit", 9: "l'auriculaire droit"}
PUNCTUATION_NAMES = {
    ",": "la virgule", ".": "le point", ";": "le point-virgule", ":": "les deux-points",
    "'": "l'apostrophe", '"': "les guillemets", "-": "le trait d'union",
    "_": "le tiret bas", "/": "la barre oblique", "\\": "la barre oblique inversée",
    "!": "le point d'exclamation", "?": "le point d'interrogation",
    "<": "le signe inférieur", ">": "le signe supérieur",
}
COUNTS = {1: "une partie", 2: "deux parties", 3: "trois parties", 4: "quatre parties"}
DIRECTIONS = {"up": "en haut", "down": "en bas", "up and right": "en haut à droite",
              "up and left": "en haut à gauche", "down and right": "en bas à droite",
              "down and left": "en bas à gauche", "right": "à droite",
              "up and far right": "en haut tout à droite", "far right": "tout à droite",
              "out": "vers l'extérieur"}


def bare(name):
    """A name without its article."""
    for article in ("l'", "le ", "la ", "les "):
        if name.startswith(article):
            return name[len(article):]
    return name


def finger(f):
    return FINGERS[f]


def finger_title(f):
    name = bare(FINGERS[f])
    return name[0].upper() + name[1:]


def finger_types(f, chars):
    """The finger as the subject of a sentence: "L'index droit tape ..."."""
    return "%s tape %s" % (FINGERS[f][0].upper() + FINGERS[f][1:], chars)


def shown(name, c):
    return "%s (%s)" % (bare(name), c)


def way(direction, key):
    return "%s %s" % (key, direction)


def belongs(keys, f):
    return "%s (%s)" % (keys, bare(FINGERS[f]))


def home_key(f, key):
    return "  %s sur %s" % (finger_title(f), key)


LESSON01_TITLE = "LEÇON 1  LA RANGÉE DE REPOS"
LESSON01_INTRO = """
    Dans cette leçon, vous apprenez la rangée de repos : {a} {s} {d} {f} et {g} pour
    la main gauche, {h} {j} {k} {l} et {sc} pour la main droite, et la barre d'espace.

    Chaque doigt a sa touche de repos et y revient après chaque mouvement.

      Main gauche   auriculaire {a}   annulaire {s}   majeur {d}
                    index {f}, qui va aussi à droite sur {g}
      Main droite   index {j}, qui va aussi à gauche sur {h}
                    majeur {k}   annulaire {l}   auriculaire {sc}
      Pouces        la barre d'espace, frappée avec le pouce droit

    Gardez les doigts arrondis et légers sur les touches. Frappez chaque touche
    d'un coup bref et relâchez-la aussitôt. Après {g} ou {h}, l'index revient
    tout de suite sur {f} ou {j}.
    """
LESSON01_NOTE = """
    Les touches allumées sont la rangée de repos et la barre d'espace. Posez les
    doigts sur {left} et {right}, les pouces au-dessus de la barre d'espace.
    Sentez les reliefs de {f} et {j}. Retrouvez trois fois la position de base,
    les yeux sur l'écran. Les exercices commencent par les index.
    """
PRESS_READY = "Appuyez sur Entrée quand vous voulez commencer."
PRESS_START = "Appuyez sur Entrée pour commencer."
PRESS_FINISH = "Appuyez sur Entrée pour terminer la leçon."
LESSON01_PAIRS = ["{0} et {1} avec les index, l'espace avec le pouce droit.",
                  "{0} et {1} avec les majeurs.",
                  "{0} et {1} avec les annulaires.",
                  "{0} et {1} avec les auriculaires."]
LESSON01_REACH = "{0} et {1}. Les index vont vers le centre et reviennent aussitôt."
HOME_ROW = "toute la rangée de repos."
HOME_WORDS = "des mots de la rangée de repos."
MORE_WORDS = "d'autres mots. Gardez un rythme égal."
HOME_PHRASES = "des groupes de mots de la rangée de repos."
LESSON01_DONE = """
    La leçon 1 est terminée : vous connaissez la rangée de repos. Reprenez-la
    jusqu'à taper ses exercices sans regarder vos mains. La leçon 2 enseigne les
    mouvements des majeurs, et des index vers la rangée du haut.
    """

REACH_TITLES = {"LESSON02": "LES MOUVEMENTS DES MAJEURS",
                "LESSON03": "LES MOUVEMENTS DES ANNULAIRES",
                "LESSON04": "LES MOUVEMENTS DES AURICULAIRES"}
LESSON_TITLE = "LEÇON %d  %s"
REACH_SUMMARIES = {
    "LESSON02": "les majeurs montent et descendent depuis leurs touches de repos, et les index "
                "montent vers la rangée du haut",
    "LESSON03": "les annulaires montent et descendent depuis leurs touches de repos, et les "
                "index descendent vers la rangée du bas",
    "LESSON04": "les auriculaires partent de leurs touches de repos",
}
REACH_INTRO = "Dans cette leçon, %s :\n\n%s\n\n%s"
EVERY_LETTER = "Après cette leçon, vous connaissez toutes les lettres"
BUT_NUMBER_ROW = (", sauf %s sur la rangée des chiffres, que la leçon 6 enseigne avec les "
                  "chiffres.")
NEXT_LESSON = {
    "LESSON02": "La leçon 3 enseigne les mouvements des annulaires, et des index vers la "
                "rangée du bas.",
    "LESSON03": "La leçon 4 enseigne les mouvements des auriculaires.",
    "LESSON04": "La leçon 5 enseigne les touches Maj pour les majuscules.",
}
ADVICE = {
    "LESSON02": "La rangée du haut est un peu décalée vers la gauche par rapport à la rangée "
                "de repos, celle du bas un peu vers la droite. Bougez un seul doigt et laissez "
                "les autres près de leurs touches de repos, puis revenez aussitôt.",
    "LESSON03": "L'annulaire est moins libre que les autres doigts : gardez la main immobile "
                "et laissez le doigt faire le mouvement. {b} est le mouvement le plus long de "
                "l'index gauche ; il passe à droite de {v}.",
    "LESSON04": "Les auriculaires sont les doigts les plus faibles. Frappez fermement mais "
                "légèrement, et gardez les autres doigts près de leurs touches de repos "
                "pendant que l'auriculaire se déplace.",
}
LIT_NEW = ("Les touches allumées sont nouvelles : %s. Chaque mouvement part des touches de "
           "repos et y revient.")
LIT_NEW_SHORT = ("Les touches allumées sont nouvelles. Chaque mouvement part des touches de\n"
                 "repos et y revient.")
REACH_HEADING = "%s avec %s, depuis %s."
LETTER_GROUPS = "des groupes de lettres avec les nouvelles touches."
WORDS_WITH = "des mots avec %s."
PUNCTUATION_DRILLS = {
    ",": "des mots et des virgules. Une espace après chaque virgule.",
    ";": "des mots suivis d'un point-virgule, précédé d'une espace.",
    "!": "des mots suivis d'un point d'exclamation, précédé d'une espace.",
    "/": "des mots reliés par la barre oblique, sans espace.",
    "-": "des mots reliés par le trait d'union, sans espace.",
    "'": "des mots avec l'apostrophe.",
}
# The marks after a word in their drills: French sets a blank before ; and !.
MARK_JOINS = {",": "%s,", ";": "%s ;", "!": "%s !"}
PHRASES = "des groupes de mots."
MORE_PHRASES = "des groupes de mots. Gardez les yeux sur la bande."
REACH_DONE = "La leçon %d est terminée : vous atteignez %s depuis les touches de repos. %s"

LESSON05_TITLE = "LEÇON 5  LES MAJUSCULES"
STOP_SHIFTED = ("\n\nSur ce clavier, le point est le caractère du haut de sa touche : il se "
                "tape lui aussi avec la touche Maj de l'autre main.")
LESSON05_INTRO = """
    Une majuscule se tape en tenant une touche Maj enfoncée. Il y a une touche
    Maj à chaque bout de la rangée du bas, et vous prenez toujours celle du côté
    opposé à la lettre :

      Une lettre de la main droite (%s)
          tenez la touche Maj gauche avec l'auriculaire gauche.
      Une lettre de la main gauche (%s)
          tenez la touche Maj droite avec l'auriculaire droit.

    La frappe a trois temps : l'auriculaire tient Maj enfoncée, l'autre main
    frappe la lettre, puis les deux doigts reviennent sur leurs touches de
    repos. Gardez la main qui tient Maj près de sa position ; seul
    l'auriculaire bouge.%s
    """
LESSON05_NOTE = """
    Les touches Maj sont allumées. La touche Maj gauche revient à l'auriculaire
    gauche et sert aux lettres de la main droite ; la touche Maj droite revient
    à l'auriculaire droit et sert aux lettres de la main gauche. Tenez Maj,
    frappez la lettre, relâchez les deux touches.

    Appuyez sur Entrée pour commencer par la touche Maj gauche.
    """
LEFT_SHIFT = "la touche Maj gauche avec les lettres de la main droite."
RIGHT_SHIFT = "la touche Maj droite avec les lettres de la main gauche."
BOTH_SHIFTS = "les deux touches Maj."
CAPITALS = "majuscules et minuscules."
SENTENCES = "des phrases. Tenez Maj jusqu'à ce que la lettre soit frappée."
LESSON05_DONE = """
    La leçon 5 est terminée : vous tapez les majuscules avec la touche Maj de
    l'autre main. La leçon 6 enseigne la rangée des chiffres, de 1 à 0, en haut
    du clavier.

    Appuyez sur Entrée pour terminer la leçon.
    """

LESSON06_TITLE = "LEÇON 6  LES CHIFFRES"
DIGITS_SHIFTED = ("\n\nSur ce clavier, les chiffres sont les caractères du haut de leurs "
                  "touches : tenez la touche Maj de l'autre main, comme pour une majuscule. "
                  "Sans Maj, les touches donnent %s")
DIGITS_SHIFTED_LETTERS = ", et cette leçon enseigne aussi les lettres qui s'y trouvent."
DIGIT_ROW_LETTERS = ("\n\nLa rangée des chiffres porte aussi des lettres : cette leçon "
                     "enseigne %s, tapées sans Maj.")
LESSON06_INTRO = """
    Les chiffres sont sur la rangée du haut, deux rangées au-dessus des touches
    de repos. Chaque doigt monte depuis sa touche de repos et revient aussitôt :

    %s

    Le mouvement est long : gardez la main stable et allongez le doigt.%s
    """
LESSON06_NOTE = ("Les chiffres sont allumés. La main gauche tape 1 à 5 et la main droite 6 à "
                 "0, chaque doigt les chiffres au-dessus de sa touche de repos.")
DIGITS_HOLD_SHIFT = " Tenez Maj pour chaque chiffre."
PRESS_LEFT_HAND = "Appuyez sur Entrée pour commencer par la main gauche."
LEFT_DIGITS = "les chiffres de la main gauche."
RIGHT_DIGITS = "les chiffres de la main droite."
ALL_DIGITS = "tous les chiffres."
NUMBERS_WITH_WORDS = "des nombres et des mots."
LESSON06_DONE = """
    La leçon 6 est terminée : vous tapez les nombres sans regarder. La leçon 7
    enseigne les signes spéciaux : la ponctuation, les signes au-dessus des
    chiffres et à droite du clavier, les accents de la touche morte et les
    signes d'AltGr.

    Appuyez sur Entrée pour terminer la leçon.
    """

LESSON07_TITLE = "LEÇON 7  LES SIGNES SPÉCIAUX"
SYMBOL_PARTS = ["avec Maj, les touches des lettres", "les touches à droite des lettres",
                "les autres caractères de la rangée des chiffres",
                "les touches au bord du clavier"]
SYMBOL_NOTE = ("Partie %d, %s : %s. %s. Pour un caractère du haut, tenez la touche Maj de "
               "l'autre main.")
SYMBOL_NOTE_SHORT = ("Partie %d, %s : %s. Pour un caractère du haut, tenez la touche Maj de "
                     "l'autre main.")
LESSON07_INTRO = """
    La plupart des signes spéciaux partagent une touche avec une lettre, un
    chiffre ou un signe de ponctuation : beaucoup sont le caractère du haut de
    la touche, tapé avec Maj. Comme pour les majuscules, tenez la touche Maj de
    l'autre main.

    Cette leçon compte %s :

    %s

    Chaque partie montre d'abord ses touches allumées sur le clavier.
    """
# How the drills of lesson 7 use a symbol, where this language differs (see generated.py).
SYMBOL_USES = {";": "{w} ;", ":": "{w} :", "!": "{w} !", "?": "{w} ?",
               "%": "{n} %"}
EVERY_SYMBOL = "tous les signes spéciaux."

# ---- Lesson 7's parts on the dead key and AltGr (courses/accents.py) ----

COUNTS.update({5: "cinq parties", 6: "six parties"})
ACCENT_PART = "les accents, avec la touche morte"
ALTGR_PART = "les signes d'AltGr"
ACCENT_NAMES = {"^": "l'accent circonflexe", "¨": "le tréma", "´": "l'accent aigu",
                "`": "l'accent grave"}


def dead_key_line(accent, shifted, f, results):
    """A line of the table of dead keys: the accent, how its key is struck, what it makes."""
    how = "avec Maj" if shifted else "sans Maj"
    return "  %-22s %s, %s : %s" % (ACCENT_NAMES.get(accent, accent), FINGERS[f], how, results)


ACCENT_TITLE = "LEÇON 7  LES ACCENTS ET LA TOUCHE MORTE"
ACCENT_INTRO = """
    Les lettres é, è, à, ç et ù ont chacune leur touche. Les autres lettres
    accentuées se tapent en deux temps, avec une touche morte : une touche qui
    n'écrit rien quand vous la frappez, mais qui garde son accent pour la
    lettre suivante.

    Frappez d'abord la touche morte et relâchez-la : rien n'apparaît encore.
    Frappez ensuite la lettre : l'accent apparaît avec elle. La touche morte
    puis la touche E donnent ê ; la touche morte avec Maj, puis la touche I,
    donnent ï. Pendant les exercices, la touche morte s'allume avec la lettre.

    %s

    Pour un accent tapé avec Maj, relâchez Maj avant de frapper la lettre.
    """
ACCENT_NOTE = ("Partie %d, les accents : %s. La touche morte et la lettre s'allument "
               "ensemble : frappez l'accent, puis la lettre.")
ACCENT_WORDS_HEADING = "des mots avec des accents."
ACCENT_SENTENCES_HEADING = "des phrases avec des accents."
ALTGR_TITLE = "LEÇON 7  LES SIGNES AVEC ALTGR"
ALTGR_WITH = "AltGr et %s"
ALTGR_INTRO = """
    Plusieurs touches ont un troisième signe : sur le dessin du clavier, il
    figure à droite du caractère du bas de la touche. Pour le taper, tenez la touche AltGr, à droite de la
    barre d'espace, avec le pouce droit, frappez la touche, puis relâchez AltGr.
    C'est ainsi que vous tapez l'arobase des adresses électroniques, les
    crochets, les accolades et les guillemets français.

    %s

    %s
    """
UNSHOWN_NAMES = {"€": "le signe de l'euro"}
ALTGR_UNSHOWN = ("%s se tape avec AltGr et %s ; ce programme ne peut pas l'afficher, et les "
                 "exercices ne l'emploient pas.")
ALTGR_NOTE = ("Partie %d, les signes d'AltGr : %s. La touche s'allume avec AltGr : tenez "
              "AltGr avec le pouce droit, frappez la touche, puis relâchez AltGr.")
ALTGR_USES_HEADING = "les signes d'AltGr dans le texte."

# Words of a heading that say its drill holds whole sentences (the checkers hold them to it).
SENTENCE_WORDS = ("phrase", "phrases")
