"""English texts of the timed writings (lessons 9 and 10) and of the endurance story (lesson
11), for the courses whose language is English. Each text is one paragraph; the generator
wraps it to the screen."""

MORNING = """
Every morning, just after six, Clara walks her dog along the river. The path
is quiet at that hour. Mist lies on the water, and the only sounds are the
birds in the reeds and her steps on the gravel. At the old stone bridge she
turns back, and by seven she is at home again with a cup of hot tea and the
first news of the day. It is a small habit, but it sets the tone for the
whole day.
"""

GARDEN = """
A garden teaches patience. You dig the soil in March, sow the seeds in April,
and then you wait. For weeks nothing seems to happen. Then one day a row of
green points breaks through the dark earth, and a month later you are picking
beans and lettuce faster than you can eat them. The secret is to water a
little each day, to pull the weeds while they are young, and never to give up
on a bed that looks bare.
"""

NIGHT_TRAIN = """
The night train to the coast leaves the city at ten past eleven. Most of the
passengers are asleep before it has crossed the river, but a few stay up in
the dining car, where the lamps are low and the windows show only their own
faces. Somewhere after midnight the train stops at a small station in the
hills. A man in a long coat climbs aboard with a basket of apples and a violin
case, nods to the conductor and takes a seat by the door. Nobody knows where
he is going. When the sun rises over the sea at a quarter to six, his seat is
empty, and the only sign of him is a single red apple left on the table.
"""

LETTERS = ["""
Letters were once the only way to speak to someone far away. A letter took
days or even weeks to arrive, so people wrote with care. They thought about
each sentence before they put it on paper, because there was no way to take
it back. Many families still keep boxes of old letters in an attic or a
drawer: thin blue sheets from a son at sea, postcards from a summer by the
lake, a note from a grandmother with a recipe for plum cake. Some of those
boxes have been kept for a hundred years or more.
""", """
Reading them today, we hear the voices of people we never met. We learn what
they hoped for, what they feared and what made them laugh. Our own messages
travel around the world in a second, and most of them are gone a week later.
Perhaps it is worth writing a real letter now and then, one that someone might
keep in a drawer for fifty years and read again with a smile. It need not be
long or clever; a few lines in your own hand are enough. Write it slowly, and
mean every word of it.
"""]

LIGHTHOUSE = ["""
For ninety years the lighthouse on Gull Point was kept by hand. Twice each
night the keeper climbed the 132 steps of the tower to wind the clockwork that
turned the great lens, and every morning he polished the brass and trimmed the
wick so that the light would burn clean and bright. In storms he stayed awake
until dawn, watching the beam sweep across the rocks and counting the ships
that passed safely beyond them. On the worst nights he could hear the bell of
the wreck buoy ring in the swell below the tower.
""", """
The last keeper, a quiet man named Thomas Reed, left the point in 1968, when
the light was made automatic. He lived in the village for another thirty years
and walked out to the cliffs every evening at dusk. People said he could not
sleep until he had seen the light come on. Today the tower is a small museum,
and on summer evenings children climb the steps to look out over the same dark
water, where the beam still sweeps the rocks every ten seconds. The fishermen
say it has never failed them.
"""]

BEES = ["""
A honeybee lives for only five or six weeks in summer, yet in that short life
she does almost every job the hive needs. In her first days she cleans the
cells and feeds the young. Later she builds comb from wax made in her own
body, guards the door of the hive, and fans her wings to keep it cool. Only
at the end of her life does she fly out to gather nectar, visiting hundreds of
flowers on each trip. When she finds a good field, she dances on the comb: the
angle of the dance shows the others which way to fly, and its length tells
them how far. A bee may fly more than five miles in a single day, and she
always finds her way home to the same small door.
""", """
The queen lives far longer than the workers, for four or five years. She never
gathers food, and she leaves the hive only to mate or to lead a swarm to a new
home. In spring she lays up to 2,000 eggs a day, each in a cell of its own,
and the food the workers give the young decides what they become. The drones
do no work at all; they live only to mate with a young queen. A strong
hive may hold 50,000 bees, and together they can make more than 25 kilograms
of honey in a good year. Without them, many of the fruits we eat would never
grow. So when a bee lands on your sleeve, keep calm and let her go about her
work: she has a great deal to do and little time.
"""]

MARKET = ["""
Every Saturday since 1746, farmers have brought their goods to the market
square of our town. By six the square is full of stalls: cheese and butter
from the dairy farms, eggs at $3 a dozen, bread still warm from the oven, and
apples, pears and plums in wooden crates. At eight the first buyers arrive
with baskets and bags. Old Mrs. Hill sells honey ("the best in the county,"
she says) and has done so for 42 years. Young Sam Price runs the flower stall
& knows the name of every rose. Prices are low: 2 pounds of plums cost $1.50,
and a loaf is 80 cents. The market has changed less than the town around it:
where there were horses and carts, there are now vans in a row behind the
church, but the stalls stand where they stood 200 years ago. Some of the
families have sold here for five generations.
""", """
The oldest is the cheese stall of the Webb family, whose great-grandfather sold
his first cheese here in 1881 for 6 pence. Today Kate Webb cuts wedges of the
same cheese with the same wire and weighs them on a brass scale: 250 grams for
$4.20, or a whole pound for $7. Across the square a baker from the next
village sells 14 kinds of bread, from dark rye to sweet buns with raisins, and
on cold mornings a van at the corner serves hot soup & coffee (50 cents a cup)
to anyone who needs warming up. At noon the church bell rings, the traders
pack up, and by one the square is quiet again; only the pigeons stay to search
the stones for crumbs. The stalls come back every week, rain or shine, and so
do the people. Nobody who has been once would miss it for the world. Will you
be there next week? I will!
"""]

ENDURANCE = [
    """
When Maria finished school, she decided to ride her bicycle from the south
coast to the far north of the country, a journey of nearly a thousand miles.
Her friends thought the idea was a joke, and her father said she would be back
within a week. She spent the spring getting ready. She bought a tent small
enough to fit in a bag, two water bottles, a stove no bigger than a cup and a
set of maps that covered the whole route. Every weekend she rode a little
farther, first twenty miles, then forty, then sixty, until her legs no longer
ached on the hills. On the first morning of June she packed everything on the
bike, kissed her mother goodbye and pushed off down the lane while the sky was
still pink. She did not look back until she had reached the main road, and by
then there was no reason to.
""",
    """
The first days were hard. It rained for most of the second week, and the wind
blew from the north as if it wanted to push her home. Her clothes never dried,
and at night she lay in the tent listening to the drops on the thin roof. But
slowly her body grew used to the work. She learned to start early, to eat a
little every hour and to rest before she was tired rather than after. She
learned that the worst hill of the day always looked steeper from below than
it felt on the way up. Farmers waved from their fields, and in the villages
old men on benches asked where she was going. When she told them, they shook
their heads and smiled, and some of them pressed an apple into her hand. By
the end of the second week she could ride all day and still enjoy the evening.
""",
    """
In the middle of the country the land changed. The green fields gave way to
moors of heather and stone, and the villages were far apart. For two days she
saw more sheep than people. On the third evening her back tire went flat,
miles from anywhere, just as the light began to fade. She had a spare tube,
but her fingers were cold and the pump would not fit the valve. She sat on a
wall and, for the first time, thought about giving up. Then a van came over
the hill and stopped beside her. The driver, a woman with gray hair and a dog
on the seat beside her, fixed the tire in five minutes, gave her a bowl of
soup from a flask and told her of a farm where she could sleep in the barn.
Maria never learned her name, but she thought of her on many cold evenings
after that.
""",
    """
The farm belonged to a family who had lived in the valley for six generations.
They gave her a bed of straw in the barn, a hot bath and a seat at the kitchen
table, where three children asked her about the south until their mother sent
them to bed. In the morning the father showed her the shortest way over the
pass and warned her about the weather, which could change in an hour up there.
He was right. Halfway up, the sun went in, a cold mist came down, and she
could see no more than a few yards ahead. She walked the bike for the last
steep mile, following the white posts at the side of the road, and when she
came out of the cloud on the far side, the whole north lay below her, bright
in the sun. She stood there for a long time, too happy to move.
""",
    """
The last week went by quickly. The roads ran along lakes and through forests
of pine, and the evenings grew so long that she could read her maps at ten
o'clock without a light. Her legs were strong now, and she often rode eighty
miles in a day. On the twenty-ninth day she reached the small harbor at the
end of the road, where the land stops and there is nothing but sea between you
and the ice. She leaned the bike against a wall, sat down on the stones and
watched the boats come in. Then she called her father. "I'm here," she said.
There was a long silence, and then he laughed and said that he had always
known she would make it. She did not believe him, but it did not matter at
all: she had known it herself since the first hard hill.
""",
]

# Common words the drills of a generated course choose from, besides the words of the
# writings above.
COMMON_WORDS = """
a about above across act add after again against age ago air all almost alone along already
also always am among an and animal another answer any anything apple are area arm around art
as ask at away baby back bad bag ball bank bar base be bear beat became because bed been
before began begin behind being believe bell below best better between big bird bit black
blue board boat body book both bottom box boy bread break bring brother brown build built
busy but buy by cake call came can can't car card care carry case cat catch cause center
chair chance change check child children choose circle city class clean clear close coat
cold color come common cook cool copy corn cost could count country course cover cow cross
cry cup cut dad dark day dead deal dear deep desk did die different dinner do doctor does
dog don't done door down draw dream dress drink drive drop dry duck during each ear early
earth east easy eat edge egg eight either else end enough even evening ever every example
eye face fact fair fall family far farm fast fat father fear feed feel feet fell few field
fight fill find fine finger finish fire first fish fit five floor flower fly follow food
foot for force forest form four free fresh friend from front fruit full fun game garden gas
gate gave get gift girl give glad glass go goes gold gone good got grass great green ground
group grow guess had hair half hall hand happen happy hard has hat have he head hear heard
heart heat heavy held help her here high hill him his hit hold hole home hope horse hot
hour house how huge hundred hunt hurry ice idea if in inch inside into iron is island
isn't it it's its job join joke jump just keep kept key kid kind king kitchen knew know lady
lake land large last late laugh lay lead learn least leave led left leg less let letter lie
life lift light like line lion list listen little live long look lost lot loud love low made
mail main make man many map mark matter may me mean meat meet men met middle might mile milk
mind mine minute miss moment money month moon more morning most mother mountain mouth move
much music must my name near neck need never new next nice night nine no noise none noon nor
north nose not note nothing now number of off offer office often oh oil old on once one only
open or order other our out over own page paint pair paper park part pass past path pay pen
people pick picture piece place plan plane plant play please point poor post pot power press
pretty pull push put quick quiet quite race rain ran rather reach read ready real red remember
rest rich ride right ring rise river road rock roll room root rope rose round row rule run
safe said sail salt same sand sat save saw say school sea seat second see seed seem seen
self sell send sense sent set seven shall shape she sheep shine ship shoe shop short should
shout show side sign silver simple since sing sister sit six size skin sky sleep slow small
smell smile snow so soft soil some son song soon sound south space speak spend spring square
stand star start state stay step still stone stood stop store story street strong study
such sugar summer sun supper sure swim table tail take talk tall taste tea teach team tell
ten test than thank that that's the their them then there these they thick thin thing think
third this those though thought three through throw tie till time tiny tire to today
together told tomorrow tone too took top total touch toward town toy track trade train tree
trip true try turn twelve twenty two under until up upon us use used usual valley very view
visit voice wait walk wall want war warm was wash watch water wave way we we're weak wear
weather week well went were west what wheel when where which while white who whole why wide
wife wild will win wind window wing winter wire wise wish with woman women won't wonder wood
word work world would write wrong yard year yes yet you young your zoo
aren't couldn't didn't doesn't hadn't hasn't haven't he's here's i'd i'll i'm i've let's
she'll she's shouldn't there's they'd they'll they're they've wasn't we'd we'll we've weren't
what's where's who's wouldn't you'd you'll you're you've dog's cat's day's year's world's
"""

# Words joined by a mark, for the drills of a generated course's marks.
JOINED = """
well-known old-fashioned long-term self-made twenty-one thirty-two forty-five one-way
first-class part-time full-time left-handed right-handed brand-new half-price so-called
up-to-date part-way old-time ice-cold hand-made home-grown year-round
and/or either/or yes/no his/her he/she input/output day/night on/off up/down in/out
"""

# Phrases for the phrase drills of the generated courses: small letters, no marks, each a
# whole phrase. A drill takes those typed with the keys taught so far, so the list reaches
# into every lesson of every keyboard: some use only the home rows of QWERTY, Dvorak and
# Colemak.
PHRASES = """
a sad lad
ask dad
a glad lass
all is said
this is the end
the sea is dense
a hot dish
in the shade
one to the side
so it is
she is there
no one is there
this is a test
to the north
a stone in the road
she sat in the sand
the rain is here
he is at the inn
a nest in the hedge
ten tired sheep
the dog is asleep
it is late at night
a cup of hot tea
the train is late
they like to read
a red letter
she rides to the city
he tried it twice
we are ready
the cold river
a quiet street
up the hill
over the bridge
a bowl of milk
the brown cow
my best friend
a box of old books
a very warm night
on the next page
the boy and his dog
at the back of the room
a sudden gust of wind
the people of the town
a jar of plum jam
a quick look
the lazy days of summer
many years ago
just in time
by the open window
a piece of cake
""".strip().split("\n")

# Whole sentences for the drills of capitals and of sentences: a capital at the start only,
# a full stop at the end.
SENTENCES = """
The sun is out.
The dog sleeps in the sun.
She reads a book in the garden.
He walks to the station every morning.
The train leaves at noon.
We had tea on the terrace.
A cold wind came down from the hills.
The river runs past the old mill.
They planted beans and lettuce in April.
Her brother sings in a small choir.
The keeper climbed the stairs of the tower.
Bees visit hundreds of flowers on a single trip.
The market opens early on Saturday.
Rain fell all night on the roof.
Most of the passengers were asleep.
Write the letter slowly and mean every word.
The baker sells warm bread and sweet buns.
A light burned in the window.
The children ran down to the lake.
Our neighbour keeps hens and a goat.
The road climbs steeply over the pass.
Nobody knew where the stranger was going.
Snow lay deep in the valley.
He found an old map in the attic.
The boat came back with a good catch.
She rode her bicycle along the coast.
The class went on a trip to the museum.
Turn left after the church.
""".strip().split("\n")


# Short uses of the marks that go between or around words, as a writer writes them, for the
# lines of lesson 7 that show each mark in use (courses/generated.py, symbol_uses).
SYMBOL_PHRASES = {
    "(": ["(see page 4)", "(in the morning)", "(not yet)", "(if you can)"],
    '"': ['"good morning"', '"thank you"', '"I know"', '"see you soon"'],
    "&": ["salt & pepper", "Smith & Sons", "rock & roll"],
    "|": ["yes | no", "on | off"],
}
