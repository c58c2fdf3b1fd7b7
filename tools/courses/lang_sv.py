"""The Swedish texts of a course, under the names of lang_en. The learner is addressed with
"du". The texts are written as paragraphs (blank-line separated; a paragraph that begins with
a blank is a table and stays as written) and laid out for the screen by the generator (WRAP
True). The keys are named as Swedish keyboards and typists name them: Skift, Enter, Backsteg,
mellanslagstangenten, Esc. The program's own menus and boxes keep their English names, and the
texts call them so."""

WRAP = True


def keypad_words(text, point):
    """A text that names the keypad's decimal key: [decimaltecknet], [.] stand for it."""
    name = {".": "punkten", ",": "kommat"}[point]
    return text.replace("[decimaltecknet]", name).replace("[.]", point)


# ---- The shared sections (courses/common.py) ----

TUTORIAL_TITLE = "KEYLOOM: KOM IGÅNG"
SITTING_TITLE = "SITT RÄTT"
DRILL_TITLE = "SÅ GÅR EN ÖVNING TILL"
STATISTICS_TITLE = "RESULTATET AV EN ÖVNING"
TUTORIAL_DRILL_HEADING = "Skriv de två raderna i bandet med blicken på skärmen."

TUTORIAL_WELCOME = """
    Välkommen till Keyloom. Den här introduktionen visar hur programmet
    fungerar: skärmen, bilden av tangentbordet, rätt sittställning och
    händernas läge, hur en övning går till och siffrorna som följer den. Till
    sist skriver du själv en kort övning.

    En lektion visas en skärm i taget. När skärmens sista rad säger PRESS
    ENTER TO CONTINUE läser du skärmen och trycker på Enter för att gå vidare
    till nästa.

    Under en sådan paus avbryter Esc lektionen direkt och tar dig tillbaka
    till menyn. En lektion som avbryts före slutet sparas inte: den blir kvar
    som din nästa lektion.

    När bilden av tangentbordet visas blinkar bildens Enter. Tryck på Enter
    för att fortsätta; trycker du på Esc frågar Keyloom om du verkligen vill
    avbryta lektionen.

    Tryck nu på Enter för att se bilden av tangentbordet.
    """

TUTORIAL_PICTURE = """
    Här är bilden av tangentbordet: tangenterna sitter som på ditt. De åtta
    tangenterna med färgad ram är grundtangenterna: {A} {S} {D} {F} till vänster
    och {J} {K} {L} {;} till höger. Fingrarna vilar på dem och går tillbaka dit
    efter varje rörelse mot en annan tangent.

    Titta på Enter till höger: den blinkar. Tryck på Enter.
    """

TUTORIAL_LIT = """
    Tangenterna som en lektion lär ut är tända, som här grundtangenterna.
    Tangenter du redan kan visar sina tecken, de som kommer senare är tomma
    ramar. Medan du skriver tänds varje tangent du trycker på i bilden: så
    hittar du den utan att titta på händerna. Håll blicken på skärmen, det är
    hela hemligheten med maskinskrivning.
    """

TUTORIAL_SITTING = """
    Att skriva bra börjar med att sitta bra.

      - Sitt upprätt med ryggen mot ryggstödet och fötterna platt i golvet.
      - Placera tangentbordet rakt framför dig i armbågshöjd, med mitten av
        mellanslagstangenten framför kroppen.
      - Låt armarna hänga längs kroppen, med underarmarna vågräta.
      - Håll handlederna låga och raka, utan att vila dem på bordet medan du
        skriver.
      - Böj fingrarna lätt: bara fingertopparna rör vid tangenterna.
      - Slå an varje tangent med ett kort, lätt slag och släpp den direkt.
      - Titta på skärmen, inte på händerna.
      - Vila ögonen då och då, och sträck på händer och axlar.

    Korta pass varje dag är bättre än ett långt en gång i veckan.
    """

TUTORIAL_HOME = """
    Grundställningen: vänster hands fingrar på {A} {S} {D} {F}, höger hands på
    {J} {K} {L} {;}. På de flesta tangentbord har {F} och {J} en liten upphöjning:
    pekfingrarna hittar dem utan att titta. Tummarna nuddar
    mellanslagstangenten; slå an den med höger tumme. Ta bort händerna och
    hitta grundställningen igen med blicken på skärmen.
    """

TUTORIAL_DRILL = """
    En övning visar en eller flera rader i ett färgat band. Skriv av dem exakt
    på raderna under, mellanslag och allt. Ingen tangent stoppar dig: fortsätt
    efter ett fel.

      - I slutet av en rad behöver du inte trycka på Enter: efter sista
        tecknet går skrivningen själv vidare till nästa rad.
      - Enter avslutar en rad tidigare. Det som saknas räknas som fel.
      - Backsteg raderar det senast skrivna tecknet. Använd det sparsamt: att
        fortsätta går fortare än att gå tillbaka.
      - Esc stoppar övningen direkt. Det som inte är skrivet räknas som fel.
      - Ett mellanslag allra först på en rad räknas inte.

    Övningen slutar med sitt sista tecken, och en signal hörs. Tidtagningen
    startar vid första tangenttrycket: placera fingrarna först.
    """

TUTORIAL_STATISTICS = """
    Efter varje övning visar en ruta (på engelska) ditt resultat:

      Number of characters   dina tangenttryck; i en skrivning på tid
                             de skrivna tecknen
      Number of errors       fel, glömda eller extra tecken
      Accuracy rating        andelen rätta tecken
      Elapsed seconds        tiden från första tangenttrycket till slutet
      Number of words        varje grupp om fem tecken räknas som ett ord
      Words per minute       din hastighet: orden delat med minuterna

    Tryck på Enter för att stänga rutan och fortsätta.

    Satsa först på säkerheten. Farten kommer med övning, men en dålig vana är
    svår att bli av med. Nå 95 procent eller mer innan du går vidare till
    nästa lektion. Så länge bilden av tangentbordet visas tar F2 i en paus
    fram rutan för den senaste övningen igen.
    """

TUTORIAL_TRY = """
    Pröva nu en övning. Sätt fingrarna i grundställning. Skriv {F} med vänster
    pekfinger, {J} med höger pekfinger och varje mellanslag med höger tumme.
    Håll blicken på skärmen.

    Tryck på Enter och skriv sedan de två rader som visas.
    """

TUTORIAL_DONE = """
    Bra gjort: så går varje övning till. Välj Next Lesson i menyn för att
    fortsätta: den startar lektionen efter den senast avslutade, här lektion
    1. Lesson tar om en lektion, Statistics visar hastighet och säkerhet
    finger för finger, Practice låter dig skriva fritt, Manual visar
    handboken och F1 ger hjälp när som helst.
    """

KEYPAD_TITLE = "LEKTION 8  DET NUMERISKA TANGENTBORDET"
KEYPAD_HEADINGS = [
    "Övning 1: grundraden 4 5 6 och plustecknet.",
    "Övning 2: 7 8 9 ovanför grundraden, och minustecknet.",
    "Övning 3: 1 2 3 nedanför grundraden.",
    "Övning 4: 0 med tummen, [decimaltecknet] med ringfingret.",
    "Övning 5: belopp.",
    "Övning 6: fler belopp.",
]
# The keypad lesson's introduction; see lang_en.
KEYPAD_INTRO = """
    Det numeriska tangentbordet, till höger på de flesta tangentbord, är till
    för att skriva siffror snabbt och med en hand. Slå på det med Num Lock.
    Höger hand vilar på dess grundrad, tangenterna 4 5 6; 5 har en liten
    upphöjning.

      Pekfingret på 4                7 ovanför, 1 nedanför
      Långfingret på 5               8 ovanför, 2 nedanför
      Ringfingret på 6               9 ovanför, 3 nedanför, och [decimaltecknet] [.]
{fingers}

{enter}
    """
KEYPAD_ENTER_BY_THUMB = {
    "fingers": """\
      Lillfingret                    minustecknet - och plustecknet +
      Tummen                         0 och Enter""",
    "enter": """\
    I den här lektionens bild sitter Enter till vänster om 7 och 4, och tummen
    slår an den. Det numeriska tangentbordet har inget mellanslag: i
    övningarna hänger talen ihop med plus- och minustecken, som på en
    räknemaskin. Varje rad slutar av sig själv efter sitt sista tecken, och
    Backsteg raderar som vanligt. Till sist övar du fritt på det numeriska
    tangentbordet.""",
}
KEYPAD_ENTER_BY_FOURTH = {
    "fingers": """\
      Lillfingret                    minustecknet -, plustecknet +
                                     och Enter nedanför
      Tummen                         0""",
    "enter": """\
    I den här lektionens bild sitter Enter längst ned till höger, två rader
    hög, under plustecknet, och lillfingret slår an den. Det numeriska
    tangentbordet har inget mellanslag: i övningarna hänger talen ihop med
    plus- och minustecken, som på en räknemaskin. Varje rad slutar av sig
    själv efter sitt sista tecken, och Backsteg raderar som vanligt. Till sist
    övar du fritt på det numeriska tangentbordet.""",
}

KEYPAD_SIDE = """
        De tända tangenterna
        är grundraden på det
        numeriska tangent-
        bordet: 4 5 6 under
        pek-, lång- och
        ringfingret.
        Lillfingret vilar på
        den höga tangenten +,
        tummen på 0.
        """

KEYPAD_REST = """
    Lägg höger hand på 4 5 6 och lillfingret på +.

    Tryck på Enter för att börja med grundraden.
    """

KEYPAD_UP = """
    Gå uppåt från grundraden: pekfingret till 7, långfingret till 8,
    ringfingret till 9. Lillfingret går upp från + till minustecknet.

    Tryck på Enter för att börja.
    """

KEYPAD_DOWN = """
    Gå nedåt från grundraden: pekfingret till 1, långfingret till 2,
    ringfingret till 3. Gå genast tillbaka till 4 5 6 efter varje rörelse.

    Tryck på Enter för att börja.
    """

KEYPAD_ZERO = """
    Tummen slår an 0, och ringfingret går ned förbi 3 till [decimaltecknet].
    Håll tummen böjd under handen, precis ovanför tangenten 0.

    Tryck på Enter för att börja.
    """

KEYPAD_ALL = """
    Nu alla tangenter på det numeriska tangentbordet: belopp som på ett
    kassakvitto. Håll blicken på bandet, inte på tangenterna.

    Tryck på Enter för att börja.
    """

KEYPAD_PRACTICE = """
    Fri övning på det numeriska tangentbordet: skriv vilka tal du vill, som på
    en räknemaskin. Bara dess tangenter räknas; Enter börjar en ny rad. Tryck
    på Esc när du är klar: siffrorna visar då din hastighet.

    Tryck på Enter för att börja.
    """

KEYPAD_DONE = """
    Lektion 8 är klar: du skriver tal blint på det numeriska tangentbordet.
    Dess tangenttryck sparas inte: Statistics räknar bara huvudtangentbordets
    tangenter. Lektion 9 och 10 är skrivningar på tid på huvudtangentbordet.

    Tryck på Enter för att avsluta lektionen.
    """

PRACTICE = """
    Fri övning: skriv vad du vill, med alla tangenter du kan, så länge du
    vill. Här är ingenting fel, och Enter börjar en ny rad. Tryck på Esc när
    du är klar: siffrorna visar då din hastighet.

    Tryck på Enter för att börja.
    """

LESSON07_DONE = """
    Lektion 7 är klar: du kan alla tangenter på huvudtangentbordet. Lektion 8
    lär ut det numeriska tangentbordet till höger; lektion 9 och 10 är
    skrivningar på tid, och lektion 11 tränar uthålligheten.

    Tryck på Enter för att avsluta lektionen.
    """

TIMED_INTRO = """
    En skrivning på tid visar hur snabbt och säkert du skriver under en
    bestämd tid. {what}

      - Texten står överst på skärmen; du skriver nedanför.
      - Tidtagningen startar vid första tangenttrycket. När tiden är ute
        stannar skrivningen vid nästa tangent, och en signal hörs.
      - Varje text räcker hela tiden i 60 ord i minuten. Når du slutet
        tidigare stannar skrivningen där, och hastigheten räknas på den tid
        du har använt.
      - Bara den del av texten du har nått bedöms, och tecknen som räknas är
        de du har skrivit.

    Skriv i en jämn takt som du orkar hålla, lite under din bästa hastighet.
    Stanna inte för att rätta: fortsätt. Vila händerna en stund före varje
    skrivning och hitta grundställningen igen.
    """

LESSON09_TITLE = "LEKTION 9  SKRIVNINGAR PÅ TID"
LESSON09_WHAT = """Den här lektionen har fyra skrivningar: två på en minut, en på
    två minuter och en på tre minuter, skriven i två delar på en och en halv
    minut. Lektion 10 har längre skrivningar."""
LESSON09_HEADINGS = [
    "Skrivning 1: en minut. Tidtagningen startar vid första tangenttrycket.",
    "Skrivning 2: en minut. Håll en jämn takt.",
    "Skrivning 3: två minuter. Stanna inte för att rätta.",
    "Skrivning 4, del %d av %d: 90 sekunder. Blicken på texten.",
]
LESSON09_DONE = """
    Lektion 9 är klar. Jämför siffrorna från dina skrivningar: den som
    skriver bra tappar knappt någon fart från en minut till tre. Lektion 10
    har skrivningar på tre, fyra och fem minuter.

    Tryck på Enter för att avsluta lektionen.
    """

LESSON10_TITLE = "LEKTION 10  SKRIVNINGAR PÅ TID"
LESSON10_WHAT = """Den här lektionen har tre längre skrivningar, på tre, fyra och
    fem minuter, också med siffror och tecken. Var och en kommer i två delar
    som fyller var sin skärm, med halva tiden för varje del."""
LESSON10_HEADINGS = [
    "Skrivning 1, del %d av %d: 90 sekunder. Börja när du vill.",
    "Skrivning 2, del %d av %d: två minuter. Håll en jämn takt.",
    "Skrivning 3, del %d av %d: 150 sekunder. Också siffror och tecken.",
]
LESSON10_DONE = """
    Lektion 10 är klar. Gör en skrivning på tid då och då för att se hur din
    hastighet ökar. Lektion 11 tränar uthålligheten med en lång berättelse i
    fem delar.

    Tryck på Enter för att avsluta lektionen.
    """

LESSON11_TITLE = "LEKTION 11  UTHÅLLIGHET"
ENDURANCE_INTRO = """
    Uthållighet är att skriva bra länge. I den här lektionen skriver du en
    berättelse i fem långa delar, utan tidsgräns. Varje del står överst på
    skärmen, och siffrorna efter var och en visar om din hastighet och din
    säkerhet håller i längden.

      - Hitta en rytm: slå an tangenterna i jämn takt, de lätta bokstäverna
        inte fortare än de svåra.
      - Sitt bra och håll axlarna avslappnade. Spänningen tröttar fortare än
        själva arbetet.
      - Ta bort händerna från tangentbordet mellan delarna, skaka dem och se
        bort från skärmen en stund.
      - Om säkerheten sjunker, sakta ned lite i stället för att stanna.

    Esc stoppar en del tidigare, men resten av dess text räknas då som fel.
    """
ENDURANCE_HEADING = "Den långa resan norrut, del %d av %d. Hitta en jämn rytm."
LESSON11_DONE = """
    Lektion 11 är klar, och därmed hela kursen: grattis! Håll färdigheten vid
    liv genom att skriva lite varje dag. Lesson tar om vilken lektion som
    helst, Practice låter dig skriva vilken text du vill, och Statistics visar
    vilka fingrar som ännu behöver träning.

    Tryck på Enter för att avsluta lektionen.
    """


# ---- The generated lessons (courses/generated.py) ----

AND = "och"
LIST_BREAK = "; "   # between the parts of a list that have commas of their own
TYPES_BREAK = ". "  # between the fingers of a note of lesson 7: a sentence each
DRILL = "Övning %d: %s"
FINGERS = {0: "vänster lillfinger", 1: "vänster ringfinger", 2: "vänster långfinger",
           3: "vänster pekfinger", 6: "höger pekfinger", 7: "höger långfinger",
           8: "höger ringfinger", 9: "höger lillfinger"}
PUNCTUATION_NAMES = {
    ",": "kommatecknet", ".": "punkten", ";": "semikolonet", ":": "kolonet",
    "'": "apostrofen", '"': "citattecknet", "-": "bindestrecket",
    "_": "understrecket", "/": "snedstrecket", "\\": "bakstrecket",
    "!": "utropstecknet", "?": "frågetecknet",
    "<": "mindre än-tecknet", ">": "större än-tecknet",
}
COUNTS = {1: "en del", 2: "två delar", 3: "tre delar", 4: "fyra delar"}
DIRECTIONS = {"up": "uppåt", "down": "nedåt", "up and right": "uppåt till höger",
              "up and left": "uppåt till vänster", "down and right": "nedåt till höger",
              "down and left": "nedåt till vänster", "right": "till höger",
              "up and far right": "uppåt, längst till höger", "far right": "längst till höger",
              "out": "utåt"}


def finger(f):
    return FINGERS[f]


def finger_title(f):
    name = FINGERS[f]
    return name[0].upper() + name[1:]


def finger_types(f, chars):
    """The finger as the subject of a sentence: "Höger pekfinger skriver ..."."""
    return "%s skriver %s" % (finger_title(f), chars)


def shown(name, c):
    return "%s (%s)" % (name, c)


def way(direction, key):
    return "%s %s" % (key, direction)


def belongs(keys, f):
    return "%s (%s)" % (keys, FINGERS[f])


def home_key(f, key):
    return "  %s på %s" % (finger_title(f), key)


LESSON01_TITLE = "LEKTION 1  GRUNDRADEN"
LESSON01_INTRO = """
    I den här lektionen lär du dig grundraden: {a} {s} {d} {f} och {g} för vänster
    hand, {h} {j} {k} {l} och {sc} för höger hand, och mellanslagstangenten.

    Varje finger har sin grundtangent och går tillbaka dit efter varje rörelse.

      Vänster hand   lillfingret {a}   ringfingret {s}   långfingret {d}
                     pekfingret {f}, som också når {g} till höger
      Höger hand     pekfingret {j}, som också når {h} till vänster
                     långfingret {k}   ringfingret {l}   lillfingret {sc}
      Tummarna       mellanslagstangenten, med höger tumme

    Håll fingrarna krökta och lätta på tangenterna. Slå an varje tangent med
    ett kort slag och släpp den direkt. Efter {g} eller {h} går pekfingret genast
    tillbaka till {f} eller {j}.
    """
LESSON01_NOTE = """
    De tända tangenterna är grundraden och mellanslagstangenten. Lägg fingrarna
    på {left} och {right}, med tummarna ovanför mellanslagstangenten. Känn
    upphöjningarna på {f} och {j}. Hitta grundställningen tre gånger med blicken
    på skärmen. Övningarna börjar med pekfingrarna.
    """
PRESS_READY = "Tryck på Enter när du vill börja."
PRESS_START = "Tryck på Enter för att börja."
PRESS_FINISH = "Tryck på Enter för att avsluta lektionen."
LESSON01_PAIRS = ["{0} och {1} med pekfingrarna, mellanslag med höger tumme.",
                  "{0} och {1} med långfingrarna.",
                  "{0} och {1} med ringfingrarna.",
                  "{0} och {1} med lillfingrarna."]
LESSON01_REACH = "{0} och {1}. Pekfingrarna går mot mitten och genast tillbaka."
HOME_ROW = "hela grundraden."
HOME_WORDS = "ord på grundraden."
MORE_WORDS = "fler ord. Håll en jämn takt."
HOME_PHRASES = "ordgrupper på grundraden."
LESSON01_DONE = """
    Lektion 1 är klar: du kan grundraden. Ta om den tills du skriver
    övningarna utan att titta på händerna. Lektion 2 lär ut långfingrarnas
    rörelser, och pekfingrarnas upp till översta bokstavsraden.
    """

REACH_TITLES = {"LESSON02": "LÅNGFINGRARNAS RÖRELSER",
                "LESSON03": "RINGFINGRARNAS RÖRELSER",
                "LESSON04": "LILLFINGRARNAS RÖRELSER"}
LESSON_TITLE = "LEKTION %d  %s"
REACH_SUMMARIES = {
    "LESSON02": "går långfingrarna upp och ned från sina grundtangenter, och pekfingrarna "
                "upp till översta bokstavsraden",
    "LESSON03": "går ringfingrarna upp och ned från sina grundtangenter, och pekfingrarna "
                "ned till nedersta raden",
    "LESSON04": "går lillfingrarna ut från sina grundtangenter",
}
REACH_INTRO = "I den här lektionen %s:\n\n%s\n\n%s"
EVERY_LETTER = "Efter den här lektionen kan du alla bokstäver"
BUT_NUMBER_ROW = (" utom %s på sifferraden, som lektion 6 lär ut tillsammans med "
                  "siffrorna.")
NEXT_LESSON = {
    "LESSON02": "Lektion 3 lär ut ringfingrarnas rörelser, och pekfingrarnas ned till "
                "nedersta raden.",
    "LESSON03": "Lektion 4 lär ut lillfingrarnas rörelser.",
    "LESSON04": "Lektion 5 lär ut skifttangenterna för versaler.",
}
ADVICE = {
    "LESSON02": "Översta raden sitter lite förskjuten åt vänster jämfört med grundraden, "
                "nedersta raden lite åt höger. Rör bara ett finger och låt de andra stanna "
                "nära sina grundtangenter; gå sedan genast tillbaka.",
    "LESSON03": "Ringfingret är mindre rörligt än de andra fingrarna: håll handen stilla och "
                "låt fingret göra rörelsen. {b} är vänster pekfingers längsta rörelse; den "
                "går till höger om {v}.",
    "LESSON04": "Lillfingrarna är de svagaste fingrarna. Slå an bestämt men lätt, och låt de "
                "andra fingrarna stanna nära sina grundtangenter medan lillfingret rör sig.",
}
LIT_NEW = ("De tända tangenterna är nya: %s. Varje rörelse utgår från grundtangenterna och "
           "går tillbaka dit.")
LIT_NEW_SHORT = ("De tända tangenterna är nya. Varje rörelse utgår från grundtangenterna\n"
                 "och går tillbaka dit.")
REACH_HEADING = "%s med %s, från %s."
LETTER_GROUPS = "bokstavsgrupper med de nya tangenterna."
WORDS_WITH = "ord med %s."
PUNCTUATION_DRILLS = {
    ",": "ord och kommatecken. Ett mellanslag efter varje komma.",
    ";": "ord följda av semikolon.",
    "!": "ord följda av utropstecken.",
    "/": "ord förenade med snedstreck, utan mellanslag.",
    "-": "ord förenade med bindestreck, utan mellanslag.",
    "'": "ord med apostrof.",
}
# The marks after a word in their drills.
MARK_JOINS = {",": "%s,", ";": "%s;", "!": "%s!"}
PHRASES = "ordgrupper."
MORE_PHRASES = "fler ordgrupper. Blicken på bandet."
REACH_DONE = "Lektion %d är klar: du når %s från grundtangenterna. %s"

LESSON05_TITLE = "LEKTION 5  VERSALER"
STOP_SHIFTED = ("\n\nPå det här tangentbordet är punkten det övre tecknet på sin tangent: "
                "även den skrivs med den andra handens skifttangent.")
LESSON05_INTRO = """
    En versal skriver du genom att hålla ned en skifttangent. Det finns en
    skifttangent i var ände av nedersta raden, och du tar alltid den på
    motsatt sida mot bokstaven:

      En bokstav för höger hand (%s)
          håll vänster skifttangent med vänster lillfinger.
      En bokstav för vänster hand (%s)
          håll höger skifttangent med höger lillfinger.

    Anslaget har tre steg: lillfingret håller ned Skift, den andra handen slår
    an bokstaven, och sedan går båda fingrarna tillbaka till sina
    grundtangenter. Håll handen som håller Skift nära sitt läge; bara
    lillfingret rör sig.%s
    """
LESSON05_NOTE = """
    Skifttangenterna är tända. Vänster skifttangent hör till vänster
    lillfinger och används för bokstäverna på höger hand; höger skifttangent
    hör till höger lillfinger och används för bokstäverna på vänster hand.
    Håll Skift, slå an bokstaven och släpp båda tangenterna.

    Tryck på Enter för att börja med vänster skifttangent.
    """
LEFT_SHIFT = "vänster skifttangent med bokstäverna på höger hand."
RIGHT_SHIFT = "höger skifttangent med bokstäverna på vänster hand."
BOTH_SHIFTS = "båda skifttangenterna."
CAPITALS = "versaler och gemener."
SENTENCES = "meningar. Håll Skift tills bokstaven är skriven."
LESSON05_DONE = """
    Lektion 5 är klar: du skriver versaler med den andra handens
    skifttangent. Lektion 6 lär ut sifferraden, från 1 till 0, överst på
    tangentbordet.

    Tryck på Enter för att avsluta lektionen.
    """

LESSON06_TITLE = "LEKTION 6  SIFFROR"
DIGITS_SHIFTED = ("\n\nPå det här tangentbordet är siffrorna de övre tecknen på sina "
                  "tangenter: håll den andra handens skifttangent, som för en versal. Utan "
                  "Skift ger tangenterna %s")
DIGITS_SHIFTED_LETTERS = ", och den här lektionen lär också ut bokstäverna där."
DIGIT_ROW_LETTERS = ("\n\nSifferraden har också bokstäver: den här lektionen lär ut %s, som "
                     "skrivs utan Skift.")
LESSON06_INTRO = """
    Siffrorna sitter på översta raden, två rader ovanför grundtangenterna.
    Varje finger går upp från sin grundtangent och genast tillbaka:

    %s

    Rörelsen är lång: håll handen stadig och sträck ut fingret.%s
    """
LESSON06_NOTE = ("Siffrorna är tända. Vänster hand skriver 1 till 5 och höger hand 6 till 0, "
                 "varje finger siffrorna ovanför sin grundtangent.")
DIGITS_HOLD_SHIFT = " Håll Skift för varje siffra."
PRESS_LEFT_HAND = "Tryck på Enter för att börja med vänster hand."
LEFT_DIGITS = "vänster hands siffror."
RIGHT_DIGITS = "höger hands siffror."
ALL_DIGITS = "alla siffror."
NUMBERS_WITH_WORDS = "tal och ord."
LESSON06_DONE = """
    Lektion 6 är klar: du skriver tal utan att titta. Lektion 7 lär ut
    specialtecknen: skiljetecknen och tecknen ovanför siffrorna och till
    höger på tangentbordet.

    Tryck på Enter för att avsluta lektionen.
    """

LESSON07_TITLE = "LEKTION 7  SPECIALTECKEN"
SYMBOL_PARTS = ["med Skift, bokstavstangenterna", "tangenterna till höger om bokstäverna",
                "sifferradens övriga tecken",
                "tangenterna vid tangentbordets kant"]
SYMBOL_NOTE = ("Del %d, %s: %s. %s. För ett övre tecken håller du den andra handens "
               "skifttangent.")
SYMBOL_NOTE_SHORT = ("Del %d, %s: %s. För ett övre tecken håller du den andra handens "
                     "skifttangent.")
LESSON07_INTRO = """
    De flesta specialtecken delar tangent med en bokstav, en siffra eller ett
    skiljetecken: många är tangentens övre tecken och skrivs med Skift. Håll,
    som för versaler, den andra handens skifttangent.

    Den här lektionen har %s:

    %s

    Varje del visar först sina tangenter tända på tangentbordet.
    """
# How the drills of lesson 7 use a symbol, where this language differs (see generated.py).
SYMBOL_USES = {"½": "{n} ½"}
EVERY_SYMBOL = "alla specialtecken."

# ---- Lesson 7's part on AltGr (courses/accents.py) ----

COUNTS.update({5: "fem delar", 6: "sex delar"})
ALTGR_PART = "tecken med AltGr"
ALTGR_TITLE = "LEKTION 7  TECKEN MED ALTGR"
ALTGR_WITH = "AltGr och %s"
ALTGR_INTRO = """
    Vissa tangenter har ett tredje tecken: på bilden av tangentbordet står det
    till höger om tangentens nedre tecken. För att skriva det håller du ned
    AltGr, till höger om mellanslagstangenten, med höger tumme, trycker på
    tangenten och släpper AltGr. Så skriver du snabel-a i e-postadresser,
    hakparenteser, klammerparenteser och det omvända snedstrecket i
    sökvägar.

    %s

    %s
    """
UNSHOWN_NAMES = {"€": "eurotecknet"}
ALTGR_UNSHOWN = ("%s skriver du med AltGr och %s; det här programmet kan inte visa det, och "
                 "övningarna använder det inte.")
ALTGR_NOTE = ("Del %d, tecken med AltGr: %s. Tangenten lyser med AltGr: håll AltGr med höger "
              "tumme, tryck på tangenten och släpp AltGr.")
ALTGR_USES_HEADING = "tecken med AltGr i text."
