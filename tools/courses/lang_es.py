"""The Spanish texts of a course, under the names of lang_en. The learner is addressed with
"tú", as Spanish typing courses do. The texts are written as paragraphs (blank-line separated;
a paragraph that begins with a blank is a table and stays as written) and laid out for the
screen by the generator (WRAP True). The keys are named as Spanish keyboards and typists name
them: Mayús, Intro, Retroceso, barra espaciadora, Esc. The program's own menus and boxes keep
their English names, and the texts call them so. Code page 437 has no Á Í Ó Ú: the titles are
written in small letters with a capital, as a Spanish text may be."""

WRAP = True


def keypad_words(text, point):
    """A text that names the keypad's decimal key: [el punto], [.] stand for it."""
    name = {".": "el punto", ",": "la coma"}[point]
    return text.replace("[el punto]", name).replace("[.]", point)


# ---- The shared sections (courses/common.py) ----

TUTORIAL_TITLE = "Keyloom: primeros pasos"
SITTING_TITLE = "Cómo sentarse"
DRILL_TITLE = "Cómo es un ejercicio"
STATISTICS_TITLE = "El resultado de un ejercicio"
TUTORIAL_DRILL_HEADING = "Escribe las dos líneas de la banda sin apartar la vista de la pantalla."

TUTORIAL_WELCOME = """
    Te damos la bienvenida a Keyloom. Esta introducción te enseña cómo funciona
    el programa: la pantalla, la imagen del teclado, la postura correcta y la
    posición de las manos, cómo es un ejercicio y qué cifras lo acompañan. Al
    final escribirás tu primer ejercicio, uno corto.

    Cada lección se muestra pantalla a pantalla. Cuando la última línea de la
    pantalla dice PRESS ENTER TO CONTINUE, lee la pantalla y pulsa Intro para
    pasar a la siguiente.

    En una de esas pausas, la tecla Esc abandona la lección en el acto y te
    devuelve al menú. Una lección abandonada antes del final no se guarda:
    sigue siendo tu próxima lección.

    Cuando la imagen del teclado está en pantalla, parpadea la tecla Intro de
    la imagen. Pulsa Intro para continuar; si pulsas Esc, Keyloom te pregunta
    si de verdad quieres abandonar la lección.

    Pulsa ahora Intro para ver la imagen del teclado.
    """

TUTORIAL_PICTURE = """
    Esta es la imagen del teclado: sus teclas están colocadas como en el tuyo.
    Las ocho teclas con el marco de color son las teclas guía: {A} {S} {D} {F} a
    la izquierda y {J} {K} {L} {;} a la derecha. Los dedos descansan sobre ellas
    y vuelven a ellas después de cada movimiento hacia otra tecla.

    Mira la tecla Intro a la derecha: parpadea. Pulsa Intro.
    """

TUTORIAL_LIT = """
    Las teclas que enseña una lección están iluminadas, como aquí las teclas
    guía. Las teclas que ya conoces muestran sus caracteres; las que vendrán
    son marcos vacíos. Mientras escribes, cada tecla pulsada se ilumina en la
    imagen: así la encuentras sin mirarte las manos. Mantén la vista en la
    pantalla: ese es todo el secreto de la mecanografía.
    """

TUTORIAL_SITTING = """
    Escribir bien empieza por sentarse bien.

      - Siéntate con la espalda recta y apoyada, y los pies planos en el suelo.
      - Coloca el teclado justo delante de ti, a la altura de los codos, con el
        centro de la barra espaciadora frente a tu cuerpo.
      - Deja caer los brazos junto al cuerpo, con los antebrazos horizontales.
      - Mantén las muñecas bajas y rectas, sin apoyarlas en la mesa mientras
        escribes.
      - Curva los dedos: solo las yemas tocan las teclas.
      - Pulsa cada tecla con un golpe breve y ligero, y suéltala enseguida.
      - Mira la pantalla, no las manos.
      - De vez en cuando, descansa la vista y estira las manos y los hombros.

    Vale más practicar un rato cada día que mucho tiempo una vez por semana.
    """

TUTORIAL_HOME = """
    La posición básica: los dedos de la mano izquierda sobre {A} {S} {D} {F}, los
    de la derecha sobre {J} {K} {L} {;}. En casi todos los teclados, {F} y {J} tienen
    un pequeño relieve: los índices las encuentran sin mirar. Los pulgares
    rozan la barra espaciadora; púlsala con el pulgar derecho. Retira las manos
    y vuelve a la posición básica sin apartar la vista de la pantalla.
    """

TUTORIAL_DRILL = """
    Un ejercicio muestra una o varias líneas en una banda de color. Cópialas
    exactamente en las líneas de debajo, espacios incluidos. Ninguna tecla te
    detiene: si te equivocas, sigue adelante.

      - Al final de una línea no hace falta pulsar Intro: después del último
        carácter, la escritura pasa sola a la línea siguiente.
      - Intro termina antes una línea. Lo que falta cuenta como error.
      - Retroceso borra el último carácter escrito. Conviene usarlo poco:
        seguir adelante es más rápido que volver atrás.
      - Esc detiene el ejercicio en el acto. Lo que no has escrito cuenta
        como error.
      - Un espacio al principio de una línea no se tiene en cuenta.

    El ejercicio termina con su último carácter, y suena una señal. El
    cronómetro empieza con la primera pulsación: coloca antes los dedos.
    """

TUTORIAL_STATISTICS = """
    Después de cada ejercicio, un recuadro (en inglés) muestra tu resultado:

      Number of characters   tus pulsaciones; en una copia cronometrada,
                             los caracteres escritos
      Number of errors       caracteres erróneos, olvidados o de más
      Accuracy rating        la parte de caracteres correctos
      Elapsed seconds        el tiempo de la primera pulsación al final
      Number of words        cada grupo de cinco caracteres cuenta una palabra
      Words per minute       tu velocidad: las palabras entre los minutos

    Pulsa Intro para cerrar el recuadro y continuar.

    Busca primero la precisión. La velocidad llega con la práctica, pero una
    mala costumbre cuesta mucho de corregir. Consigue un 95 por ciento o más
    antes de pasar a la lección siguiente. Mientras la imagen del teclado está
    en pantalla, F2 en una pausa vuelve a mostrar el recuadro del último
    ejercicio.
    """

TUTORIAL_TRY = """
    Prueba ahora un ejercicio. Coloca los dedos en la posición básica. Pulsa
    {F} con el índice izquierdo, {J} con el índice derecho y cada espacio con el
    pulgar derecho. No apartes la vista de la pantalla.

    Pulsa Intro y escribe las dos líneas que aparecen.
    """

TUTORIAL_DONE = """
    Muy bien: así es cada ejercicio. Elige Next Lesson en el menú para
    continuar: abre la lección que sigue a la última terminada, en este caso
    la lección 1. Lesson repite una lección, Statistics muestra la velocidad y
    la precisión dedo por dedo, Practice te deja escribir libremente, Manual
    muestra la guía y F1 ofrece ayuda en cualquier momento.
    """

KEYPAD_TITLE = "Lección 8  El teclado numérico"
KEYPAD_HEADINGS = [
    "Ejercicio 1: la fila guía 4 5 6 y el signo más.",
    "Ejercicio 2: 7 8 9 encima de la fila guía, y el signo menos.",
    "Ejercicio 3: 1 2 3 debajo de la fila guía.",
    "Ejercicio 4: el 0 con el pulgar, [el punto] con el anular.",
    "Ejercicio 5: importes.",
    "Ejercicio 6: más importes.",
]
# The keypad lesson's introduction; see lang_en.
KEYPAD_INTRO = """
    El teclado numérico, a la derecha de casi todos los teclados, sirve para
    escribir números deprisa y con una sola mano. Actívalo con la tecla Bloq
    Num. La mano derecha descansa en su fila guía, las teclas 4 5 6; el 5
    tiene un relieve.

      El índice sobre 4              7 encima, 1 debajo
      El corazón sobre 5             8 encima, 2 debajo
      El anular sobre 6              9 encima, 3 debajo, y [el punto] [.]
{fingers}

{enter}
    """
KEYPAD_ENTER_BY_THUMB = {
    "fingers": """\
      El meñique                     el signo menos - y el signo más +
      El pulgar                      0 e Intro""",
    "enter": """\
    En la imagen de esta lección, la tecla Intro está a la izquierda de 7 y 4,
    y la pulsa el pulgar. El teclado numérico no tiene barra espaciadora: en
    los ejercicios, los números van unidos por signos más y menos, como en una
    calculadora. Cada línea termina sola después de su último carácter, y
    Retroceso borra como siempre. Al final practicarás libremente con el
    teclado numérico.""",
}
KEYPAD_ENTER_BY_FOURTH = {
    "fingers": """\
      El meñique                     el signo menos -, el signo más +
                                     e Intro debajo
      El pulgar                      0""",
    "enter": """\
    En la imagen de esta lección, la tecla Intro está abajo a la derecha, alta
    como dos filas, debajo del signo más, y la pulsa el meñique. El teclado
    numérico no tiene barra espaciadora: en los ejercicios, los números van
    unidos por signos más y menos, como en una calculadora. Cada línea termina
    sola después de su último carácter, y Retroceso borra como siempre. Al
    final practicarás libremente con el teclado numérico.""",
}

KEYPAD_SIDE = """
        Las teclas iluminadas
        son la fila guía del
        teclado numérico: 4 5 6
        bajo el índice, el
        corazón y el anular.
        El meñique descansa
        en la tecla alta +,
        el pulgar en el 0.
        """

KEYPAD_REST = """
    Coloca la mano derecha sobre 4 5 6 y el meñique sobre +.

    Pulsa Intro para empezar por la fila guía.
    """

KEYPAD_UP = """
    Sube desde la fila guía: el índice al 7, el corazón al 8 y el anular al 9.
    El meñique sube del + al signo menos.

    Pulsa Intro para empezar.
    """

KEYPAD_DOWN = """
    Baja desde la fila guía: el índice al 1, el corazón al 2 y el anular al 3.
    Vuelve enseguida a 4 5 6 después de cada movimiento.

    Pulsa Intro para empezar.
    """

KEYPAD_ZERO = """
    El pulgar pulsa el 0, y el anular baja más allá del 3 hasta [el punto].
    Mantén el pulgar curvado bajo la mano, justo encima de la tecla 0.

    Pulsa Intro para empezar.
    """

KEYPAD_ALL = """
    Ahora todas las teclas del teclado numérico: importes de dinero, como en
    el tique de una caja. Mantén la vista en la banda, no en las teclas.

    Pulsa Intro para empezar.
    """

KEYPAD_PRACTICE = """
    Práctica libre con el teclado numérico: escribe los números que quieras,
    como en una calculadora. Solo cuentan las teclas del teclado numérico;
    Intro empieza una línea nueva. Pulsa Esc cuando termines: las cifras
    mostrarán entonces tu velocidad.

    Pulsa Intro para empezar.
    """

KEYPAD_DONE = """
    Has terminado la lección 8: escribes los números al tacto con el teclado
    numérico. Sus pulsaciones no se guardan: Statistics solo cuenta las teclas
    del teclado principal. Las lecciones 9 y 10 son copias cronometradas en el
    teclado principal.

    Pulsa Intro para terminar la lección.
    """

PRACTICE = """
    Práctica libre: escribe lo que quieras, con todas las teclas que conoces y
    durante el tiempo que quieras. Aquí nada es un error, e Intro empieza una
    línea nueva. Pulsa Esc cuando termines: las cifras mostrarán entonces tu
    velocidad.

    Pulsa Intro para empezar.
    """

LESSON07_DONE = """
    Has terminado la lección 7: conoces todas las teclas del teclado principal.
    La lección 8 enseña el teclado numérico, a la derecha del teclado; las
    lecciones 9 y 10 son copias cronometradas, y la lección 11 desarrolla la
    resistencia.

    Pulsa Intro para terminar la lección.
    """

TIMED_INTRO = """
    Una copia cronometrada muestra con qué velocidad y precisión escribes
    durante un tiempo fijo. {what}

      - El texto ocupa la parte de arriba de la pantalla; tú escribes debajo.
      - El cronómetro empieza con la primera pulsación. Cuando se acaba el
        tiempo, la copia se detiene en la tecla siguiente y suena una señal.
      - Cada texto dura todo el tiempo previsto a 60 palabras por minuto. Si
        llegas antes al final, la copia se detiene allí y tu velocidad se
        calcula sobre el tiempo empleado.
      - Solo se evalúa la parte del texto a la que has llegado, y los
        caracteres que cuentan son los que has escrito.

    Escribe a un ritmo regular que puedas mantener, algo por debajo de tu
    mejor velocidad. No te detengas a corregir: sigue adelante. Antes de cada
    copia, descansa un momento las manos y vuelve a la posición básica.
    """

LESSON09_TITLE = "Lección 9  Copias cronometradas"
LESSON09_WHAT = """Esta lección tiene cuatro copias: dos de un minuto, una de dos
    minutos y una de tres minutos, escrita en dos partes de minuto y medio. La
    lección 10 trae copias más largas."""
LESSON09_HEADINGS = [
    "Copia 1: un minuto. El cronómetro empieza con la primera pulsación.",
    "Copia 2: un minuto. Mantén un ritmo regular.",
    "Copia 3: dos minutos. No te detengas a corregir.",
    "Copia 4, parte %d de %d: 90 segundos. La vista en el texto.",
]
LESSON09_DONE = """
    Has terminado la lección 9. Compara las cifras de tus copias: quien
    escribe bien apenas pierde velocidad de un minuto a tres. La lección 10
    trae copias de tres, cuatro y cinco minutos.

    Pulsa Intro para terminar la lección.
    """

LESSON10_TITLE = "Lección 10  Copias cronometradas"
LESSON10_WHAT = """Esta lección tiene tres copias más largas, de tres, cuatro y
    cinco minutos, también con cifras y signos. Cada una viene en dos partes
    que llenan una pantalla cada una, con la mitad del tiempo para cada
    parte."""
LESSON10_HEADINGS = [
    "Copia 1, parte %d de %d: 90 segundos. Empieza cuando quieras.",
    "Copia 2, parte %d de %d: dos minutos. Mantén un ritmo regular.",
    "Copia 3, parte %d de %d: 150 segundos. También cifras y signos.",
]
LESSON10_DONE = """
    Has terminado la lección 10. Haz de vez en cuando una copia cronometrada
    para ver cómo progresa tu velocidad. La lección 11 desarrolla la
    resistencia con una larga historia en cinco partes.

    Pulsa Intro para terminar la lección.
    """

LESSON11_TITLE = "Lección 11  La resistencia"
ENDURANCE_INTRO = """
    Resistencia es escribir bien durante mucho tiempo. En esta lección
    escribes una historia en cinco partes largas, sin límite de tiempo. Cada
    parte ocupa la parte de arriba de la pantalla, y las cifras que siguen a
    cada una muestran si tu velocidad y tu precisión se mantienen.

      - Busca un ritmo: pulsa las teclas a compás, las letras fáciles no más
        deprisa que las difíciles.
      - Siéntate bien y mantén los hombros sueltos. La tensión cansa antes que
        el propio trabajo.
      - Entre una parte y otra, retira las manos del teclado, sacúdelas y
        aparta un momento la vista de la pantalla.
      - Si baja la precisión, ve algo más despacio en lugar de detenerte.

    Esc detiene antes una parte, pero el resto de su texto cuenta entonces
    como error.
    """
ENDURANCE_HEADING = "El largo viaje al norte, parte %d de %d. Busca un ritmo regular."
LESSON11_DONE = """
    Has terminado la lección 11, y con ella todo el curso: ¡enhorabuena!
    Mantén tu destreza escribiendo un poco cada día. Lesson repite cualquier
    lección, Practice te deja escribir el texto que quieras, y Statistics
    muestra qué dedos necesitan todavía práctica.

    Pulsa Intro para terminar la lección.
    """


# ---- The generated lessons (courses/generated.py) ----

AND = "y"
LIST_BREAK = "; "   # between the parts of a list that have commas of their own
TYPES_BREAK = ". "  # between the fingers of a note of lesson 7: a sentence each
DRILL = "Ejercicio %d: %s"
FINGERS = {0: "el meñique izquierdo", 1: "el anular izquierdo", 2: "el corazón izquierdo",
           3: "el índice izquierdo", 6: "el índice derecho", 7: "el corazón derecho",
           8: "el anular derecho", 9: "el meñique derecho"}
PUNCTUATION_NAMES = {
    ",": "la coma", ".": "el punto", ";": "el punto y coma", ":": "los dos puntos",
    "'": "el apóstrofo", '"': "las comillas", "-": "el guion",
    "_": "el guion bajo", "/": "la barra", "\\": "la barra invertida",
    "!": "el signo de exclamación", "?": "el signo de interrogación",
    "¡": "la exclamación de apertura", "¿": "la interrogación de apertura",
    "<": "el signo menor que", ">": "el signo mayor que",
}
COUNTS = {1: "una parte", 2: "dos partes", 3: "tres partes", 4: "cuatro partes"}
DIRECTIONS = {"up": "arriba", "down": "abajo", "up and right": "arriba a la derecha",
              "up and left": "arriba a la izquierda", "down and right": "abajo a la derecha",
              "down and left": "abajo a la izquierda", "right": "a la derecha",
              "up and far right": "arriba, muy a la derecha", "far right": "muy a la derecha",
              "out": "hacia fuera"}


def bare(name):
    """A name without its article."""
    for article in ("el ", "la ", "los ", "las "):
        if name.startswith(article):
            return name[len(article):]
    return name


def finger(f):
    return FINGERS[f]


def finger_title(f):
    """The finger at the head of a line, with its article: code page 437 has no capital Í."""
    return FINGERS[f][0].upper() + FINGERS[f][1:]


def finger_types(f, chars):
    """The finger as the subject of a sentence: "El índice derecho pulsa ..."."""
    return "%s pulsa %s" % (FINGERS[f][0].upper() + FINGERS[f][1:], chars)


def shown(name, c):
    return "%s (%s)" % (bare(name), c)


def way(direction, key):
    return "%s %s" % (key, direction)


def belongs(keys, f):
    return "%s (%s)" % (keys, bare(FINGERS[f]))


def home_key(f, key):
    return "  %s sobre %s" % (finger_title(f), key)


LESSON01_TITLE = "Lección 1  La fila guía"
LESSON01_INTRO = """
    En esta lección aprendes la fila guía: {a} {s} {d} {f} y {g} para la mano
    izquierda, {h} {j} {k} {l} y {sc} para la mano derecha, y la barra espaciadora.

    Cada dedo tiene su tecla guía y vuelve a ella después de cada movimiento.

      Mano izquierda   meñique {a}   anular {s}   corazón {d}
                       índice {f}, que va también a la derecha, a {g}
      Mano derecha     índice {j}, que va también a la izquierda, a {h}
                       corazón {k}   anular {l}   meñique {sc}
      Pulgares         la barra espaciadora, con el pulgar derecho

    Mantén los dedos curvados y ligeros sobre las teclas. Pulsa cada tecla con
    un golpe breve y suéltala enseguida. Después de {g} o {h}, el índice vuelve
    en el acto a {f} o {j}.
    """
LESSON01_NOTE = """
    Las teclas iluminadas son la fila guía y la barra espaciadora. Coloca los
    dedos sobre {left} y {right}, con los pulgares encima de la barra
    espaciadora. Busca los relieves de {f} y {j}. Vuelve tres veces a la posición
    básica sin apartar la vista de la pantalla. Los ejercicios empiezan por
    los índices.
    """
PRESS_READY = "Pulsa Intro cuando quieras empezar."
PRESS_START = "Pulsa Intro para empezar."
PRESS_FINISH = "Pulsa Intro para terminar la lección."
LESSON01_PAIRS = ["{0} y {1} con los índices, el espacio con el pulgar derecho.",
                  "{0} y {1} con los dedos corazón.",
                  "{0} y {1} con los anulares.",
                  "{0} y {1} con los meñiques."]
LESSON01_REACH = "{0} y {1}. Los índices van hacia el centro y vuelven enseguida."
HOME_ROW = "toda la fila guía."
HOME_WORDS = "palabras de la fila guía."
MORE_WORDS = "más palabras. Mantén un ritmo regular."
HOME_PHRASES = "grupos de palabras de la fila guía."
LESSON01_DONE = """
    Has terminado la lección 1: conoces la fila guía. Repítela hasta escribir
    sus ejercicios sin mirarte las manos. La lección 2 enseña los movimientos
    de los dedos corazón, y de los índices hacia la fila de arriba.
    """

REACH_TITLES = {"LESSON02": "Los movimientos de los dedos corazón",
                "LESSON03": "Los movimientos de los anulares",
                "LESSON04": "Los movimientos de los meñiques"}
LESSON_TITLE = "Lección %d  %s"
REACH_SUMMARIES = {
    "LESSON02": "los dedos corazón suben y bajan desde sus teclas guía, y los índices suben "
                "a la fila de arriba",
    "LESSON03": "los anulares suben y bajan desde sus teclas guía, y los índices bajan a la "
                "fila de abajo",
    "LESSON04": "los meñiques salen de sus teclas guía",
}
REACH_INTRO = "En esta lección, %s:\n\n%s\n\n%s"
EVERY_LETTER = "Después de esta lección conoces todas las letras"
BUT_NUMBER_ROW = (", salvo %s, en la fila de los números, que la lección 6 enseña con las "
                  "cifras.")
NEXT_LESSON = {
    "LESSON02": "La lección 3 enseña los movimientos de los anulares, y de los índices hacia "
                "la fila de abajo.",
    "LESSON03": "La lección 4 enseña los movimientos de los meñiques.",
    "LESSON04": "La lección 5 enseña las teclas Mayús para las mayúsculas.",
}
ADVICE = {
    "LESSON02": "La fila de arriba está algo desplazada a la izquierda respecto a la fila "
                "guía, y la de abajo algo a la derecha. Mueve un solo dedo y deja los demás "
                "cerca de sus teclas guía; después vuelve enseguida.",
    "LESSON03": "El anular es menos libre que los otros dedos: mantén la mano quieta y deja "
                "que el dedo haga el movimiento. {b} es el movimiento más largo del índice "
                "izquierdo; pasa a la derecha de {v}.",
    "LESSON04": "Los meñiques son los dedos más débiles. Pulsa con firmeza pero con "
                "suavidad, y deja los demás dedos cerca de sus teclas guía mientras el "
                "meñique se mueve.",
}
LIT_NEW = ("Las teclas iluminadas son nuevas: %s. Cada movimiento sale de las teclas guía y "
           "vuelve a ellas.")
LIT_NEW_SHORT = ("Las teclas iluminadas son nuevas. Cada movimiento sale de las teclas guía y\n"
                 "vuelve a ellas.")
REACH_HEADING = "%s con %s, desde %s."
LETTER_GROUPS = "grupos de letras con las teclas nuevas."
WORDS_WITH = "palabras con %s."
PUNCTUATION_DRILLS = {
    ",": "palabras y comas. Un espacio después de cada coma.",
    ";": "palabras seguidas de punto y coma, sin espacio delante.",
    "!": "palabras entre signos de exclamación.",
    "/": "palabras unidas por la barra, sin espacios.",
    "-": "palabras unidas por el guion, sin espacios.",
    "'": "palabras con apóstrofo.",
}
# The marks after a word in their drills.
MARK_JOINS = {",": "%s,", ";": "%s;", "!": "¡%s!"}
PHRASES = "grupos de palabras."
MORE_PHRASES = "más grupos de palabras. La vista en la banda."
REACH_DONE = "Has terminado la lección %d: llegas a %s desde las teclas guía. %s"

LESSON05_TITLE = "Lección 5  Las mayúsculas"
STOP_SHIFTED = ("\n\nEn este teclado, el punto es el carácter de arriba de su tecla: también "
                "se escribe con la tecla Mayús de la otra mano.")
LESSON05_INTRO = """
    Una mayúscula se escribe manteniendo pulsada una tecla Mayús. Hay una
    tecla Mayús en cada extremo de la fila de abajo, y siempre usas la del
    lado contrario a la letra:

      Una letra de la mano derecha (%s)
          mantén la tecla Mayús izquierda con el meñique izquierdo.
      Una letra de la mano izquierda (%s)
          mantén la tecla Mayús derecha con el meñique derecho.

    La pulsación tiene tres tiempos: el meñique mantiene pulsada la tecla
    Mayús, la otra mano pulsa la letra y los dos dedos vuelven a sus teclas
    guía. Deja la mano que sujeta Mayús cerca de su posición; solo se mueve
    el meñique.%s
    """
LESSON05_NOTE = """
    Las teclas Mayús están iluminadas. La tecla Mayús izquierda es del meñique
    izquierdo y sirve para las letras de la mano derecha; la tecla Mayús
    derecha es del meñique derecho y sirve para las letras de la mano
    izquierda. Mantén Mayús, pulsa la letra y suelta las dos teclas.

    Pulsa Intro para empezar por la tecla Mayús izquierda.
    """
LEFT_SHIFT = "la tecla Mayús izquierda con las letras de la mano derecha."
RIGHT_SHIFT = "la tecla Mayús derecha con las letras de la mano izquierda."
BOTH_SHIFTS = "las dos teclas Mayús."
CAPITALS = "mayúsculas y minúsculas."
SENTENCES = "frases. Mantén Mayús hasta haber pulsado la letra."
LESSON05_DONE = """
    Has terminado la lección 5: escribes las mayúsculas con la tecla Mayús de
    la otra mano. La lección 6 enseña la fila de los números, del 1 al 0, en
    la parte de arriba del teclado.

    Pulsa Intro para terminar la lección.
    """

LESSON06_TITLE = "Lección 6  Los números"
DIGITS_SHIFTED = ("\n\nEn este teclado, las cifras son los caracteres de arriba de sus "
                  "teclas: mantén la tecla Mayús de la otra mano, como para una mayúscula. "
                  "Sin Mayús, las teclas dan %s")
DIGITS_SHIFTED_LETTERS = ", y esta lección enseña también las letras que hay en ellas."
DIGIT_ROW_LETTERS = ("\n\nLa fila de los números tiene también letras: esta lección enseña "
                     "%s, que se escriben sin Mayús.")
LESSON06_INTRO = """
    Las cifras están en la fila de arriba, dos filas por encima de las teclas
    guía. Cada dedo sube desde su tecla guía y vuelve enseguida:

    %s

    El movimiento es largo: mantén la mano firme y estira el dedo.%s
    """
LESSON06_NOTE = ("Las cifras están iluminadas. La mano izquierda escribe del 1 al 5 y la "
                 "derecha del 6 al 0, cada dedo las cifras que hay encima de su tecla guía.")
DIGITS_HOLD_SHIFT = " Mantén Mayús para cada cifra."
PRESS_LEFT_HAND = "Pulsa Intro para empezar por la mano izquierda."
LEFT_DIGITS = "las cifras de la mano izquierda."
RIGHT_DIGITS = "las cifras de la mano derecha."
ALL_DIGITS = "todas las cifras."
NUMBERS_WITH_WORDS = "números y palabras."
LESSON06_DONE = """
    Has terminado la lección 6: escribes los números sin mirar. La lección 7
    enseña los signos especiales: la puntuación y los signos que hay encima de
    las cifras y a la derecha del teclado.

    Pulsa Intro para terminar la lección.
    """

LESSON07_TITLE = "Lección 7  Los signos especiales"
SYMBOL_PARTS = ["con Mayús, las teclas de las letras", "las teclas a la derecha de las letras",
                "los otros caracteres de la fila de los números",
                "las teclas del borde del teclado"]
SYMBOL_NOTE = ("Parte %d, %s: %s. %s. Para un carácter de arriba, mantén la tecla Mayús de "
               "la otra mano.")
SYMBOL_NOTE_SHORT = ("Parte %d, %s: %s. Para un carácter de arriba, mantén la tecla Mayús de "
                     "la otra mano.")
LESSON07_INTRO = """
    Casi todos los signos especiales comparten tecla con una letra, una cifra
    o un signo de puntuación: muchos son el carácter de arriba de la tecla, y
    se escriben con Mayús. Como con las mayúsculas, mantén la tecla Mayús de
    la otra mano.

    Esta lección tiene %s:

    %s

    Cada parte muestra primero sus teclas iluminadas en el teclado.
    """
# How the drills of lesson 7 use a symbol, where this language differs (see generated.py):
# a question and an exclamation open with their inverted mark.
SYMBOL_USES = {"!": "¡{w}!", "¡": "¡{w}!", "?": "¿{w}?", "¿": "¿{w}?", "º": "{n}º",
               "ª": "{n}ª"}
EVERY_SYMBOL = "todos los signos especiales."

# ---- Lesson 7's parts on the dead key and AltGr (courses/accents.py) ----

COUNTS.update({5: "cinco partes", 6: "seis partes"})
ACCENT_PART = "las tildes y la diéresis, con la tecla muerta"
ALTGR_PART = "los signos con AltGr"
ACCENT_NAMES = {"´": "la tilde", "¨": "la diéresis", "`": "el acento grave",
                "^": "el circunflejo"}


def dead_key_line(accent, shifted, f, results):
    """A line of the table of dead keys: the accent, how its key is struck, what it makes."""
    how = "con Mayús" if shifted else "sin Mayús"
    return "  %-13s %s, %s: %s" % (ACCENT_NAMES.get(accent, accent), FINGERS[f], how, results)


# A dead key as a text names it: code page 437 has neither ´ nor ¨.
DEAD_KEY_NAMES = {"´": "la tecla de la tilde", "`": "la tecla del acento grave"}

ACCENT_TITLE = "Lección 7  Las tildes y la tecla muerta"
ACCENT_INTRO = """
    La ñ tiene su propia tecla, pero las vocales con tilde y la ü no: se
    escriben en dos tiempos, con una tecla muerta. Una tecla muerta no
    escribe nada cuando la pulsas, sino que guarda su acento para la letra
    siguiente. En este teclado está a la derecha de la Ñ.

    Pulsa primero la tecla muerta y suéltala: todavía no aparece nada. Pulsa
    después la letra, y aparece ya con su acento. La tecla muerta y luego la
    tecla A dan á; la tecla muerta con Mayús y luego la tecla U dan ü.
    Durante los ejercicios, la tecla muerta se ilumina con la letra.

    %s

    Si el acento va con Mayús, suelta Mayús antes de pulsar la letra. Para
    la É, pulsa la tecla muerta sin Mayús y después Mayús con la E. El juego
    de caracteres de este programa no tiene otra mayúscula con tilde: la a,
    la i, la o y la u con tilde solo aparecen en minúscula, y por eso ninguna
    frase de los ejercicios empieza por ellas.
    """
ACCENT_NOTE = ("Parte %d, las tildes y la diéresis: %s. La tecla muerta y la letra se iluminan juntas: "
               "pulsa primero el acento y después la letra.")
ACCENT_WORDS_HEADING = "palabras con tilde o con diéresis."
ACCENT_SENTENCES_HEADING = "frases con tildes."
ALTGR_TITLE = "Lección 7  Los signos con AltGr"
ALTGR_WITH = "AltGr y %s"
ALTGR_INTRO = """
    Algunas teclas tienen un tercer signo: en el dibujo del teclado aparece a
    la derecha del carácter de abajo de la tecla. Para escribirlo, mantén
    pulsada la tecla AltGr, a la derecha de la barra espaciadora, con el
    pulgar derecho, pulsa la tecla y suelta AltGr. Así se escriben la arroba
    de las direcciones de correo, los corchetes, las llaves, la barra
    invertida de las rutas de archivo y las comillas latinas.

    %s

    %s
    """
UNSHOWN_NAMES = {"€": "el signo del euro"}
ALTGR_UNSHOWN = ("%s se escribe con AltGr y %s; este programa no puede mostrarlo, y los "
                 "ejercicios no lo usan.")
ALTGR_NOTE = ("Parte %d, los signos con AltGr: %s. La tecla se ilumina con AltGr: mantén "
              "AltGr con el pulgar derecho, pulsa la tecla y suelta AltGr.")
ALTGR_USES_HEADING = "los signos con AltGr en el texto."
