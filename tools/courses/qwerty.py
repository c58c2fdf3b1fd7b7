"""The course written for the QWERTY keyboards (the PC keyboard, US and UK): the home row, the
reaches by finger, capitals, numbers and special characters, lessons 1 to 7. The lessons play
the same on all three keyboards except where a text names where a key lies: lesson 7's
symbol reaches, which each keyboard gives in its QwertyPlaces."""

from . import common
from .section import Section

# Keys as the diagram shows them, lesson by lesson (unshifted characters; a blank is the space
# bar).
KEYS_L1 = "asdfghjkl; "
KEYS_L2 = KEYS_L1 + "eic,rtuy"
KEYS_L3 = KEYS_L2 + "wox.vbnm"
KEYS_L4 = KEYS_L3 + "qpz/'"
KEYS_L5 = KEYS_L4 + "\\s"
KEYS_L6 = KEYS_L5 + "1234567890"


def reach_lesson(course, name, title, heading, intro, known, new, diagram_note, drills, closing):
    s = Section(course, name, title)
    s.text_screen(heading, intro)
    s.keyboard_diagram(known, new)
    s.note(diagram_note)
    for d in drills:
        s.drill(d[0], d[1], words=len(d) > 2)
    s.note(closing)
    return s


def lesson01(course):
    return reach_lesson(course, "LESSON01", "HOME ROW KEYS",
                        "LESSON #1  HOME ROW KEYS", """
        In this lesson you learn the home row: A S D F and G for the left hand,
        H J K L and ; for the right hand, and the space bar.

        Each finger has a home key and goes back to it after every reach. The
        fingers are counted from the thumb: the first finger is the index finger
        and the fourth finger is the little finger.

          Left hand    fourth finger A     third finger S     second finger D
                       first finger F, and it reaches right to G
          Right hand   first finger J, and it reaches left to H
                       second finger K     third finger L     fourth finger ;
          Thumbs       the space bar, struck with the right thumb

        Keep your fingers curved and light on the keys. Strike each key with a
        quick tap and let it go. After G or H the first finger goes straight back
        to F or J.
        """, "", KEYS_L1, """
        The lit keys are the home row and the space bar. Put your fingers on A S D
        F and J K L ;, your thumbs over the space bar. Feel the bumps on F and J.
        Lift your hands and find the home position again three times, with your
        eyes on the screen. The drills start with the first fingers and move out
        to the fourth fingers. Press Enter when you are ready.
        """, [
            ("Drill 1: F and J with the first fingers, the blank with the right thumb.", [
                "fff jjj fff jjj fjf jfj fff jjj fjf jfj ff jj fj jf",
                "jjj fff jfj fjf jj ff jf fj jjj fff jfj fjf fj jf",
            ]),
            ("Drill 2: D and K with the second fingers.", [
                "ddd kkk ddd kkk dkd kdk fdf jkj dd kk dk kd fd jk",
                "kkk ddd kdk dkd jkj fdf kk dd kd dk df kj dkd kdk",
            ]),
            ("Drill 3: S and L with the third fingers.", [
                "sss lll sss lll sls lsl sds lkl fsf jlj ss ll sl ls",
                "lll sss lsl sls lkl sds jlj fsf ll ss ls sl sd lk",
            ]),
            ("Drill 4: A and ; with the fourth fingers.", [
                "aaa ;;; aaa ;;; a;a ;a; asa l;l afa j;j aa ;; a; ;a",
                ";;; aaa ;a; a;a l;l asa j;j afa ;; aa ;a a; as ;l",
            ]),
            ("Drill 5: G and H. The first fingers reach in and come straight back.", [
                "fgf jhj fgf jhj ggg hhh fgf jhj gfg hjh fg jh gf hj",
                "jhj fgf hhh ggg jhj fgf hjh gfg jh fg hj gf gh hg",
            ]),
            ("Drill 6: the whole home row.", [
                "asdf jkl; asdf jkl; fdsa ;lkj fdsa ;lkj asdfg hjkl;",
                "fdsa jkl; asdf ;lkj gfdsa hjkl; sad lad; ask dad;",
            ]),
            ("Drill 7: words of the home row.", [
                "as ad all ask lad sad dad had has fall hall flag glad",
                "gas lass dash flash flask salad shall half jag lash",
            ], True),
            ("Drill 8: more words. Keep an even pace.", [
                "a sad lad; a glad dad; all flags; a flask; a half hall",
                "ask dad; a lad has a flask; all lads shall ask; a gala",
            ], True),
            ("Drill 9: phrases. A blank follows each semicolon.", [
                "a lad asks dad; dad has a flask; a lass has a salad",
                "all lads shall fall; dad adds a dash; a glad gal has a flag",
            ], True),
        ], """
        Lesson 1 is done: you know the home row. Go through it again until you
        can type its drills without looking at your hands. Lesson 2 teaches the
        reaches of the second fingers to E, I, C and the comma, and the reaches
        of the first fingers up to R, T, U and Y.
        Press Enter to finish the lesson.
        """)


def lesson02(course):
    return reach_lesson(course, "LESSON02", "SECOND FINGER REACHES",
                        "LESSON #2  SECOND FINGER REACHES", """
        In this lesson the second fingers reach up and down from their home keys,
        and the first fingers reach up to the top row:

          Left second finger, home key D     up to E, down to C
          Right second finger, home key K    up to I, down to the comma ,
          Left first finger, home key F      up to R, and up and right to T
          Right first finger, home key J     up to U, and up and left to Y

        The top row lies a little to the left of the home row, and the bottom row
        a little to the right. So E, I, R and U are up and slightly to the left;
        C and the comma are down and slightly to the right.

        Reach with one finger and keep the others near their home keys. Then go
        straight back home. A comma is followed by one blank.
        """, KEYS_L1, "eic,rtuy", """
        The lit keys are new. E and C belong to the left second finger, I and the
        comma to the right second finger. The left first finger reaches up to R and
        T, the right first finger up to U and Y. Every reach starts and ends on the
        home keys.
        Press Enter to start with E and I.
        """, [
            ("Drill 1: E and I. Reach up from D and K, then back home.", [
                "ded kik ded kik eee iii ded kik de ki ed ik ded kik",
                "kik ded iii eee kik ded ki de ik ed eke iki ded kik",
            ]),
            ("Drill 2: C and the comma. Reach down from D and K.", [
                "dcd k,k dcd k,k ccc ,,, dcd k,k dc k, cd ,k dcd k,k",
                "k,k dcd ,,, ccc k,k dcd k, dc ,k cd k,k dcd dc, k,c",
            ]),
            ("Drill 3: R and T. The left first finger reaches up from F.", [
                "frf ftf frf ftf rrr ttt frf ftf fr ft rf tf frf ftf",
                "ftf frf ttt rrr ftf frf ft fr tf rf rt tr frt ftr",
            ]),
            ("Drill 4: U and Y. The right first finger reaches up from J.", [
                "juj jyj juj jyj uuu yyy juj jyj ju jy uj yj juj jyj",
                "jyj juj yyy uuu jyj juj jy ju yj uj uy yu juy jyu",
            ]),
            ("Drill 5: letter groups with the new keys.", [
                "th he er re ti it ur ru ty yt ea ae ie ei ce ec",
                "st ts ch ck ic ci ig gi ly yl ar ra es se ed de",
            ]),
            ("Drill 6: words with E, I and C.", [
                "fed lid aid kid ice ace dice face lace like idle ideal",
                "field yield deal seal heal feel heel cell decide each",
            ], True),
            ("Drill 7: words with R, T, U and Y.", [
                "try dry fry cry sky shy rut hut cut just rust trust",
                "yard year sure cure street treat trade truck they",
            ], True),
            ("Drill 8: words and commas. One blank after each comma.", [
                "tea, rice, salt, fish, fruit, cake, cheese, jelly",
                "first, third, fifty, eighty, thirty, eight, eighth",
            ], True),
            ("Drill 9: sentences.", [
                "the first street is fair; they sell fresh fish there",
                "she tried the third chair, yet it is still a tight fit",
            ], True),
            ("Drill 10: sentences. Keep your eyes on the band.", [
                "the little girls tickled the cat; it fled, scared",
                "a great artist sketched the castle; its tall gate fell",
            ], True),
        ], """
        Lesson 2 is done. You now reach E, I, C and the comma with the second
        fingers and R, T, U and Y with the first fingers. Lesson 3 teaches the
        third fingers' reaches to W, O, X and the full stop, and the first
        fingers' reaches down to V, B, N and M.
        Press Enter to finish the lesson.
        """)


def lesson03(course):
    return reach_lesson(course, "LESSON03", "THIRD FINGER REACHES",
                        "LESSON #3  THIRD FINGER REACHES", """
        In this lesson the third fingers reach up and down from their home keys,
        and the first fingers reach down to the bottom row:

          Left third finger, home key S      up to W, down to X
          Right third finger, home key L     up to O, down to the full stop .
          Left first finger, home key F      down to V, and down and right to B
          Right first finger, home key J     down and left to N, down to M

        The third finger is less free than the others: keep your hand still and
        let the finger do the reach. B is the longest reach of the left first
        finger; it goes to the right of V.

        A full stop ends a sentence and is followed by one blank. In this lesson
        the sentences are typed without capitals; lesson 5 brings the Shift keys.
        """, KEYS_L2, "wox.vbnm", """
        The lit keys are new. W and X belong to the left third finger, O and the
        full stop to the right third finger. The left first finger reaches down to
        V and B, the right first finger down to N and M. Every reach starts and
        ends on the home keys.
        Press Enter to start with W and X.
        """, [
            ("Drill 1: W and X. The left third finger reaches up and down from S.", [
                "sws sxs sws sxs www xxx sws sxs sw sx ws xs sws sxs",
                "sxs sws xxx www sxs sws sx sw xs ws wx xw swx sxw",
            ]),
            ("Drill 2: O and the full stop. The right third finger, up and down from L.", [
                "lol l.l lol l.l ooo ... lol l.l lo l. ol .l lol l.l",
                "l.l lol ... ooo l.l lol l. lo .l ol o. .o lo. l.o",
            ]),
            ("Drill 3: V and B. The left first finger reaches down from F.", [
                "fvf fbf fvf fbf vvv bbb fvf fbf fv fb vf bf fvf fbf",
                "fbf fvf bbb vvv fbf fvf fb fv bf vf vb bv fvb fbv",
            ]),
            ("Drill 4: N and M. The right first finger reaches down from J.", [
                "jnj jmj jnj jmj nnn mmm jnj jmj jn jm nj mj jnj jmj",
                "jmj jnj mmm nnn jmj jnj jm jn mj nj nm mn jnm jmn",
            ]),
            ("Drill 5: letter groups with the new keys.", [
                "ow wo on no ox xo ov vo ob bo om mo wn nw in an un en",
                "ing ion own ever over born mob web ex ox of ob um mb",
            ]),
            ("Drill 6: words with W, O and X.", [
                "we two own owl old low slow flow show snow now how",
                "box fox six mix wax tax next text boxes oxen exit",
            ], True),
            ("Drill 7: words with V, B, N and M.", [
                "van vow vote move give have love very even over",
                "bin bow bed rub tub web men man name mind mine month",
            ], True),
            ("Drill 8: a full stop ends a sentence; one blank follows it.", [
                "we went home. it was late. the moon was out.",
                "the box is on the bed. the van is in the town.",
            ], True),
            ("Drill 9: sentences.", [
                "we often walk down to the river in the evening.",
                "the brown fox ran into the woods behind the old mill.",
            ], True),
            ("Drill 10: sentences. Let your fingers find the keys.", [
                "a vast box of new books came in the mail today.",
                "next month we will visit our aunt in the north.",
            ], True),
            ("Drill 11: sentences. Keep going after a slip.", [
                "she moved the old table and the two chairs to the hall.",
                "the wind blew over the hills, and then the snow came down.",
            ], True),
        ], """
        Lesson 3 is done. You now reach W, X, O and the full stop with the third
        fingers and V, B, N and M with the first fingers. Lesson 4 teaches the
        fourth fingers: Q, Z, P, the slash and the apostrophe. After it you know
        every letter of the keyboard.
        Press Enter to finish the lesson.
        """)


def lesson04(course):
    return reach_lesson(course, "LESSON04", "FOURTH FINGER REACHES",
                        "LESSON #4  FOURTH FINGER REACHES", """
        In this lesson the fourth fingers, the little fingers, reach from their
        home keys:

          Left fourth finger, home key A     up to Q, down to Z
          Right fourth finger, home key ;    up to P, down to the slash /,
                                             and right to the apostrophe '

        The fourth fingers are the weakest. Strike firmly but lightly, and keep
        the other fingers near their home keys while the little finger reaches.

        The apostrophe is part of words such as it's and don't; it has no blank
        before or after it. The slash joins two words with no blanks: and/or.

        After this lesson you know every letter, the comma, the full stop, the
        semicolon, the slash and the apostrophe.
        """, KEYS_L3, "qpz/'", """
        The lit keys are new. Q and Z belong to the left fourth finger. The right
        fourth finger reaches up to P, down to the slash and right to the
        apostrophe. Every reach starts and ends on the home keys A and ;.
        Press Enter to start with Q and Z.
        """, [
            ("Drill 1: Q and Z. The left fourth finger reaches up and down from A.", [
                "aqa aza aqa aza qqq zzz aqa aza aq az qa za aqa aza",
                "aza aqa zzz qqq aza aqa az aq za qa qz zq aqz azq",
            ]),
            ("Drill 2: P and the slash. The right fourth finger, up and down from ;.", [
                ";p; ;/; ;p; ;/; ppp /// ;p; ;/; ;p ;/ p; /; ;p; ;/;",
                ";/; ;p; /// ppp ;/; ;p; ;/ ;p /; p; p/ /p ;p/ ;/p",
            ]),
            ("Drill 3: the apostrophe. The right fourth finger reaches right from ;.", [
                ";'; ;'; ''' ;'; ;'; '; ;' ;'; ;'; ''' ;'; ;';",
                "it's it's don't don't can't can't isn't isn't",
            ]),
            ("Drill 4: letter groups with the new keys.", [
                "qu qui que pa pe pi po pu za ze zi zo zy ap op up",
                "sp ps pl pr zz pp qu 's 't 'd 'll 're 've /a /b",
            ]),
            ("Drill 5: words with Q and Z.", [
                "quit quiz quick quite queen equal squad aqua liquid",
                "zoo zip zero zone size doze lazy hazy frozen puzzle",
            ], True),
            ("Drill 6: words with P and the slash.", [
                "pen pat pop pie pay push open upon keep help paper",
                "yes/no and/or either/or he/she input/output his/her",
            ], True),
            ("Drill 7: words with the apostrophe.", [
                "it's don't can't isn't we're they're you'll she's",
                "the dog's bone; the girl's coat; the men's club",
            ], True),
            ("Drill 8: sentences.", [
                "it's a quiet day; the zoo opens at noon, so don't be late.",
                "please pack six dozen jugs of liquid in the old box.",
            ], True),
            ("Drill 9: sentences.", [
                "the quiz has ten parts; each part is equal in size.",
                "pass the pepper, please; the soup needs a bit of zip.",
            ], True),
            ("Drill 10: every letter of the alphabet in one sentence.", [
                "six jumpy kids quizzed the brave old fox with glowing pluck.",
                "a lazy puppy slept by the fire; we'll quit at six or seven.",
            ], True),
        ], """
        Lesson 4 is done, and with it the letters: every letter, the comma, the
        full stop, the semicolon, the slash and the apostrophe are yours. Lesson 5
        teaches the Shift keys for capital letters.
        Press Enter to finish the lesson.
        """)


def lesson05(course):
    s = Section(course, "LESSON05", "CAPITAL LETTERS")
    s.text_screen("LESSON #5  CAPITAL LETTERS", """
        A capital letter is typed with a Shift key held down. There is a Shift key
        at each end of the bottom row, and you always use the one on the other
        side from the letter:

          A letter of the right hand (H J K L U I O P Y N M)
              hold the left Shift key down with the left fourth finger.
          A letter of the left hand (A S D F G Q W E R T Z X C V B)
              hold the right Shift key down with the right fourth finger.

        The stroke has three steps: the fourth finger holds Shift down, the other
        hand strikes the letter, and then both fingers go back to their home
        keys. Keep the hand that holds Shift close to its home position; only
        the little finger moves.

        A sentence begins with a capital letter, and so do names. There is one
        blank after the full stop that ends a sentence.
        """)
    s.keyboard_diagram(KEYS_L4, "\\s")
    s.note("""
        The Shift keys are lit. The left Shift key belongs to the left fourth
        finger and serves the letters of the right hand. The right Shift key
        belongs to the right fourth finger and serves the letters of the left
        hand. Hold Shift down, strike the letter, let both keys go.
        Press Enter to start with the left Shift key.
        """)
    drills = [
        ("Drill 1: the left Shift key with the letters of the right hand.", [
            "Jj Kk Ll Hh Uu Ii Oo Pp Yy Nn Mm Jj Kk Ll Hh Uu Ii",
            "Jill Kim Lou Hugh Ian Olga Paul Yuri Nick Mike Nell",
        ], False),
        ("Drill 2: the right Shift key with the letters of the left hand.", [
            "Aa Ss Dd Ff Gg Qq Ww Ee Rr Tt Zz Xx Cc Vv Bb Aa Ss",
            "Ann Sue Dan Fred Gus Walt Eve Rose Ted Zoe Carl Bess",
        ], False),
        ("Drill 3: both Shift keys.", [
            "Jack Sam Kate Fred Lily Dan Hal Ann Ida Sue Otto Ted",
            "June Eve Paul Walt Yuri Rose Nick Carl Mike Bess Zoe",
        ], True),
        ("Drill 4: names of places, days and months.", [
            "Paris, Rome, London, Berlin, Madrid, Vienna, Oslo",
            "Monday, Tuesday, Friday; March, April, June, July",
        ], True),
        ("Drill 5: capitals at the start of sentences.", [
            "The sun is up. We can go now. It is a fine day.",
            "Come in. Sit down. Take a seat. Have a cup of tea.",
        ], True),
        ("Drill 6: sentences.", [
            "Jack and Jill will visit New York in May.",
            "Dear Mr. Brown, thank you for your kind letter.",
        ], True),
        ("Drill 7: sentences.", [
            "Anna asked if Tom could drive her to the station.",
            "On Friday, Kate and Paul flew from Paris to Rome.",
        ], True),
        ("Drill 8: sentences. Hold Shift until the letter is struck.", [
            "Quiet Zoe quickly fixed the jam in the old machine.",
            "Every Tuesday, Walt and Rose walk up to Bear Lake.",
        ], True),
    ]
    for d in drills:
        s.drill(d[0], d[1], words=d[2])
    s.note("""
        Lesson 5 is done: you type capitals with the Shift key of the other hand.
        Lesson 6 teaches the number row, the digits 1 to 0 at the top of the
        keyboard.
        Press Enter to finish the lesson.
        """)
    return s


def lesson06(course):
    s = Section(course, "LESSON06", "TYPING NUMBERS")
    s.text_screen("LESSON #6  TYPING NUMBERS", """
        The digits are on the top row of the keyboard, two rows above the home
        keys. Each finger reaches up from its home key and comes straight back:

          Left fourth finger, home key A     1
          Left third finger, home key S      2
          Left second finger, home key D     3
          Left first finger, home key F      4 and 5
          Right first finger, home key J     6 and 7
          Right second finger, home key K    8
          Right third finger, home key L     9 and 0

        The reach to the number row is long: keep the hand steady and stretch the
        finger, with its neighbours resting lightly near the home keys. The 5 and
        the 6 are the longest reaches; 6 belongs to the right hand.

        Numbers in a text are typed like words, with a blank before and after.
        """)
    s.keyboard_diagram(KEYS_L5, "1234567890")
    s.note("""
        The digits are lit. The left hand types 1 to 5: 1 with the fourth finger,
        2 with the third, 3 with the second, 4 and 5 with the first finger. The
        right hand types 6 to 0: 6 and 7 with the first finger, 8 with the second,
        9 and 0 with the third finger.
        Press Enter to start with the left hand.
        """)
    drills = [
        ("Drill 1: 1 2 3 4 5. The left fingers reach up from A S D F.", [
            "a1a s2s d3d f4f f5f a1a s2s d3d f4f f5f 11 22 33 44 55",
            "a1 s2 d3 f4 f5 1a 2s 3d 4f 5f 12 23 34 45 54 43 32 21",
        ], False),
        ("Drill 2: 6 7 8 9 0. The right fingers reach up from J K L.", [
            "j6j j7j k8k l9l l0l j6j j7j k8k l9l l0l 66 77 88 99 00",
            "j6 j7 k8 l9 l0 6j 7j 8k 9l 0l 67 78 89 90 09 98 87 76",
        ], False),
        ("Drill 3: all the digits.", [
            "10 29 38 47 56 65 74 83 92 01 123 456 789 890 1234 5678",
            "1357 2468 9753 8642 1029 3847 5610 1980 2024 1776 3650",
        ], False),
        ("Drill 4: numbers with words.", [
            "12 eggs, 24 cups, 36 plates, 48 forks, 50 knives",
            "at 7 or 8; by 10 or 11; from 1990 to 2005; 365 days",
        ], True),
        ("Drill 5: sentences with numbers.", [
            "Our club has 148 members; 96 of them came on June 7.",
            "Room 204 is on floor 2; rooms 301 to 315 are on floor 3.",
        ], True),
        ("Drill 6: sentences with numbers.", [
            "The bridge, built in 1932, is 503 meters long.",
            "We drove 460 miles in 8 hours and stopped 3 times.",
        ], True),
        ("Drill 7: sentences with numbers. Keep the hands still.", [
            "Order 25 boxes of 144 pens and 60 boxes of 72 pencils.",
            "The 9 runners ran 10 laps of 400 meters in 37 minutes.",
        ], True),
    ]
    for d in drills:
        s.drill(d[0], d[1], words=d[2])
    s.note("""
        Lesson 6 is done: you can type numbers without looking. Lesson 7 teaches
        the special characters: the marks of punctuation and the symbols above the
        digits and on the right of the keyboard.
        Press Enter to finish the lesson.
        """)
    return s


def lesson07(course):
    places = course.places
    s = Section(course, "LESSON07", "SPECIAL CHARACTERS")
    s.text_screen("LESSON #7  SPECIAL CHARACTERS", places.intro)
    for lit, note, drills in places.parts:
        s.keyboard_diagram(course.keys_all, lit)
        s.note(note + "Press Enter to start.\n")
        for d in drills:
            s.drill(d[0], d[1], words=d[2])
    common.lesson07_end(s)
    return s


class QwertyPlaces:
    """What the QWERTY course says about the places of keys on one keyboard: a key list of
    every key of the main keyboard, the keys the closing pictures show, and lesson 7's
    introduction and parts (each a key list to light, a note and its drills)."""

    def __init__(self, all_main, keys_all, intro, parts):
        self.all_main = all_main
        self.keys_all = keys_all
        self.intro = intro
        self.parts = parts

    def lesson07_chars(self):
        """The characters lesson 7 teaches: those its parts light."""
        return "".join(lit.replace("\\\\", "\\") for lit, _, _ in self.parts)


LESSON07_INTRO = """
        Most special characters share a key with a letter, a digit or a mark of
        punctuation: they are the upper character of the key, typed with Shift.
        As with capitals, hold the Shift key of the other hand:

{shift_keys}

        This lesson has four parts:

{parts}

        Each part shows its keys lit on the keyboard first.
        """

PC_PART1 = ('?:"<>', """
        Part 1. Shift with the keys of ; ' / , and . gives : " ? < and >. The right
        fourth finger types : " and ?, the right second finger <, and the right
        third finger >. All of them are right-hand keys: hold the left Shift key.
        A colon is followed by one blank, a question mark by one blank.
        """, [
    ("Drill 1: the colon, the double quote and the question mark.", [
        ";:; ;:; ::: ;'; ;\"; \"\"\" ;/; ;?; ??? ;:; ;\"; ;?;",
        "Why? How? Who? Note: Time: Date: \"Yes\" \"No\" \"Stop\"",
    ], True),
    ("Drill 2: the angle brackets with the second and third fingers.", [
        "k,k k<k l.l l>l <<< >>> k<k l>l <> >< a<b b>a x<y",
        "if 3 < 4 and 9 > 7, then 3 < 9; <a> <b> <c> <q>",
    ], False),
    ("Drill 3: sentences.", [
        "Is it late? Yes: the last bus has gone.",
        "She said, \"Come in.\" He asked, \"Now?\"",
    ], True),
])

PART2 = ("-_=+[]{}", """
        Part 2. The right fourth finger reaches past P and the digit 0 to the keys
        at the right: the minus sign and the equals sign on the number row, the
        square brackets on the top row. With the left Shift key they give the
        underscore _, the plus sign +, and the braces { and }.
        """, [
    ("Drill 4: minus, equals, underscore and plus.", [
        ";-; ;=; ;_; ;+; --- === ___ +++ -= =- _+ +_ ;-=; ;_+;",
        "2 + 2 = 4; 9 - 3 = 6; x = y + 1; a_b; first_name",
    ], True),
    ("Drill 5: the brackets and braces.", [
        ";[; ;]; ;{; ;}; [[[ ]]] {{{ }}} [] {} [a] {b} [1] {2}",
        "a well-known list [see page 4]; the set {a, b, c}",
    ], True),
])

PC_PART3 = ("!@#$%^&*()", """
        Part 3. The upper characters of the digits: ! @ # $ and % with the right
        Shift key and the left fingers, ^ & * ( and ) with the left Shift key and
        the right fingers. Each finger reaches to the digit it already knows.
        """, [
    ("Drill 6: the left hand, with the right Shift key.", [
        "a!a s@s d#d f$f f%f !!! @@@ ### $$$ %%% !@# $%! @#$",
        "Stop! Wow! #1 and #2; $5 and $10; 50% off; 3 @ $2",
    ], True),
    ("Drill 7: the right hand, with the left Shift key.", [
        "j^j j&j k*k l(l l)l ^^^ &&& *** ((( ))) ^&* ()",
        "Tom & Jerry (a cat & a mouse); 2^3 = 8; 4 * 5 = 20",
    ], True),
    ("Drill 8: sentences with symbols.", [
        "Call (555) 123-4567 now! Only $9.99 + tax; save 20%.",
        "Send 3 copies (not 2) to Ann & Bob at 10:30 on May 4.",
    ], True),
])

# The last drill of every keyboard: each special character once more.
PC_DRILL10 = ("Drill 10: every special character.", [
    "Is 5 > 4? Yes! Pay $12.50 (+ 8% tax) by 5:30; use a_b.",
    "[a] {b} <c> \"d\" \\e |f `g` ~h @i #j ^k &l *m =n -o",
], False)

PC_PLACES = QwertyPlaces(
    all_main=" `1234567890-=qwertyuiop[]asdfghjkl;'\\\\zxcvbnm,./\\s\\t\\b\\n",
    keys_all=KEYS_L6 + "-=[]\\\\`",
    intro=LESSON07_INTRO.format(shift_keys="""\
          Upper characters of left-hand keys, such as ! @ # $ % and |
              use the right Shift key.
          Upper characters of right-hand keys, such as ^ & * ( ) : " ? < >
              use the left Shift key.""", parts="""\
          1  : " ? < >        with the keys of ; ' / , and .
          2  - _ = + [ ] { }   with the right fourth finger
          3  ! @ # $ % ^ & * ( )   above the digits
          4  \\ | ` ~           the backslash key left of Z, and the key of the
                              grave accent right of the apostrophe"""),
    parts=[PC_PART1, PART2, PC_PART3, ("\\\\|`~", """
        Part 4. The backslash key is left of Z: the left fourth finger strikes it,
        and with the right Shift key it gives the bar |. The key of the grave
        accent ` is right of the apostrophe: the right fourth finger strikes it,
        and with the left Shift key it gives the tilde ~.
        """, [
        ("Drill 9: the backslash and the bar; the grave accent and the tilde.", [
            "a\\a a|a ;`; ;~; \\\\\\ ||| ``` ~~~ \\| |\\ `~ ~` a\\ a|",
            "home\\notes, left|right, about ~20 miles, the `old` way",
        ], True),
        PC_DRILL10,
    ])])

# The US keyboard: the grave accent left of 1, the backslash above a one-row Enter.
US_PLACES = QwertyPlaces(
    all_main=PC_PLACES.all_main,
    keys_all=PC_PLACES.keys_all,
    intro=LESSON07_INTRO.format(shift_keys="""\
          Upper characters of left-hand keys, such as ! @ # $ % and ~
              use the right Shift key.
          Upper characters of right-hand keys, such as ^ & * ( ) : " ? < > |
              use the left Shift key.""", parts="""\
          1  : " ? < >        with the keys of ; ' / , and .
          2  - _ = + [ ] { }   with the right fourth finger
          3  ! @ # $ % ^ & * ( )   above the digits
          4  \\ | ` ~           the backslash key above Enter, and the key of the
                              grave accent left of 1"""),
    parts=[PC_PART1, PART2, PC_PART3, ("\\\\|`~", """
        Part 4. The backslash key is above Enter, at the right end of the top row:
        the right fourth finger strikes it, and with the left Shift key it gives
        the bar |. The key of the grave accent ` is left of 1: the left fourth
        finger strikes it, and with the right Shift key it gives the tilde ~.
        """, [
        ("Drill 9: the backslash and the bar; the grave accent and the tilde.", [
            ";\\; ;|; a`a a~a \\\\\\ ||| ``` ~~~ \\| |\\ `~ ~` ;\\ a~",
            "home\\notes, left|right, about ~20 miles, the `old` way",
        ], True),
        PC_DRILL10,
    ])])

# The UK keyboard: the double quote above 2 and the at sign beside the semicolon, the pound
# sign above 3, the grave accent (with the not sign) left of 1, the backslash left of Z and
# the # key (with the tilde) beside a tall Enter.
UK_PLACES = QwertyPlaces(
    all_main=" `1234567890-=qwertyuiop[]asdfghjkl;'#\\\\zxcvbnm,./\\s\\t\\b\\n",
    keys_all=KEYS_L6 + "-=[]#\\\\`",
    intro=LESSON07_INTRO.format(shift_keys="""\
          Upper characters of left-hand keys, such as ! " £ $ % | and ¬
              use the right Shift key.
          Upper characters of right-hand keys, such as ^ & * ( ) : @ ? < > ~
              use the left Shift key.""", parts="""\
          1  : @ ? < >        with the keys of ; ' / , and .
          2  - _ = + [ ] { }   with the right fourth finger
          3  ! " £ $ % ^ & * ( )   above the digits
          4  \\ | ` ¬ # ~       the backslash key left of Z, the key of the grave
                              accent left of 1, and the # key beside Enter"""),
    parts=[("?:@<>", """
        Part 1. Shift with the keys of ; ' / , and . gives : @ ? < and >. The right
        fourth finger types : @ and ?, the right second finger <, and the right
        third finger >. All of them are right-hand keys: hold the left Shift key.
        A colon is followed by one blank, a question mark by one blank.
        """, [
        ("Drill 1: the colon, the at sign and the question mark.", [
            ";:; ;:; ::: ;'; ;@; @@@ ;/; ;?; ??? ;:; ;@; ;?;",
            "Why? How? Who? Note: Time: Date: ann@home.net bob@work.net",
        ], True),
        PC_PART1[2][1],
        ("Drill 3: sentences.", [
            "Is it late? Yes: the last bus has gone.",
            "Who is it? Ask Ann: she knows. Where? At home.",
        ], True),
    ]), PART2, ("!\"£$%^&*()", """
        Part 3. The upper characters of the digits: ! " £ $ and % with the right
        Shift key and the left fingers, ^ & * ( and ) with the left Shift key and
        the right fingers. Each finger reaches to the digit it already knows.
        """, [
        ("Drill 6: the left hand, with the right Shift key.", [
            "a!a s\"s d£d f$f f%f !!! \"\"\" £££ $$$ %%% !\"£ $%! \"£$",
            "Stop! Wow! \"Yes\" and \"No\"; £5 and $10; 50% off; 3 for £2",
        ], True),
        PC_PART3[2][1],
        ("Drill 8: sentences with symbols.", [
            "Call (555) 123-4567 now! Only £9.99 + tax; save 20%.",
            "She said, \"Come in.\" He asked, \"Now?\" It was 10:30.",
        ], True),
    ]), ("\\\\|`¬#~", """
        Part 4. The left fourth finger strikes the backslash key left of Z, which
        gives the bar | with the right Shift key, and the key of the grave accent `
        left of 1, which gives the not sign ¬ with it. The right fourth finger
        strikes the # key beside Enter, which gives ~ with the left Shift key.
        """, [
        ("Drill 9: the backslash and the bar; the grave accent and the not sign.", [
            "a\\a a|a a`a a¬a ;#; ;~; \\\\\\ ||| ``` ¬¬¬ ### ~~~ \\| |\\ `¬ #~",
            "home\\notes, left|right, about ~20 miles, the `old` way, #1, ¬a",
        ], True),
        ("Drill 10: every special character.", [
            "Is 5 > 4? Yes! Pay £12.50 (+ 8% tax) by 5:30; use a_b.",
            "[a] {b} <c> \"d\" \\e |f `g` ~h @i #j ^k &l *m =n -o ¬p $q",
        ], False),
    ])])

PLACES = {"pc": PC_PLACES, "us": US_PLACES, "uk": UK_PLACES}

# What each section teaches: the characters its drills may newly use (lesson 7's come from
# the keyboard's places). The lesson checker's test holds the same plan for the PC keyboard.
PLAN = [
    ("TUTORIAL", "fj "),
    ("LESSON01", "asdfghjkl; "),
    ("LESSON02", "eic,rtuy"),
    ("LESSON03", "wox.vbnm"),
    ("LESSON04", "qpz/'"),
    ("LESSON05", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    ("LESSON06", "1234567890"),
]


def build(course):
    """The QWERTY course on the course's keyboard, one of PLACES."""
    places = PLACES[course.keyboard.name]
    course.places = places
    course.plan = PLAN + [("LESSON07", places.lesson07_chars())] + common.LATER_PLAN
    course.all_main = places.all_main
    course.keys_all = places.keys_all
    course.home = "asdfjkl;"
    common.setup(course)
    return [common.tutorial(course), lesson01(course), lesson02(course), lesson03(course),
            lesson04(course), lesson05(course), lesson06(course), lesson07(course),
            common.lesson08(course), common.lesson09(course), common.lesson10(course),
            common.lesson11(course)]
