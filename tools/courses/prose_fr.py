"""French texts of the timed writings (lessons 9 and 10) and of the endurance story (lesson
11), for the courses whose language is French, and the common words their drills choose from.
Only characters the French keyboard types without a dead key: é è à ç ù but no circumflex, no
diaeresis and no accented capital, straight quotes. Each text is one paragraph; the generator
wraps it to the screen."""

MORNING = """
Chaque matin, un peu après six heures, Claire promène son chien le long de la
rivière. Le chemin est calme à cette heure. La brume couvre l'eau, et l'on
n'entend que les oiseaux dans les roseaux et ses pas sur le gravier. Au vieux
pont de pierre, elle fait demi-tour, et vers sept heures elle est de retour chez
elle avec une tasse de thé chaud et les premières nouvelles du jour. C'est une
petite habitude, mais elle donne le ton de toute la journée.
"""

GARDEN = """
Un jardin enseigne la patience. En mars, on retourne la terre, en avril on sème
les graines, et puis on attend. Pendant des semaines, rien ne semble se passer.
Puis un jour, une rangée de pointes vertes perce la terre sombre, et un mois plus
tard on cueille des haricots et de la salade plus vite qu'on ne peut les manger.
Le secret est d'arroser un peu chaque jour, d'arracher les mauvaises herbes tant
qu'elles sont jeunes, et de ne jamais abandonner un carré qui semble vide.
"""

NIGHT_TRAIN = """
Le train de nuit pour la mer quitte la ville à onze heures dix. La plupart des
voyageurs dorment avant qu'il ait traversé le fleuve, mais quelques-uns restent
au wagon-restaurant, où les lampes sont basses et où les vitres ne montrent que
leurs propres visages. Quelque part après minuit, le train fait halte dans une
petite gare des collines. Un homme en long manteau monte avec un panier de
pommes et un étui de violon, fait un signe au chef de train et s'assoit près de
la porte. Personne ne sait où il va. Quand le soleil se lève sur la mer à six
heures moins le quart, sa place est vide, et il ne reste de lui qu'une seule
pomme rouge sur la table.
"""

LETTERS = ["""
Autrefois, les lettres étaient le seul moyen de parler à quelqu'un de lointain.
Une lettre mettait des jours, parfois des semaines, à arriver, alors on écrivait
avec soin. On réfléchissait à chaque phrase avant de la mettre sur le papier,
car il n'y avait aucun moyen de la reprendre. Beaucoup de familles gardent
encore des cartons de vieilles lettres au grenier ou dans un tiroir : de minces
feuilles bleues d'un fils en mer, des cartes postales d'un été au bord du lac,
un mot d'une grand-mère avec la recette de sa tarte aux prunes. Certains de ces
cartons sont gardés depuis cent ans ou plus.
""", """
En les lisant aujourd'hui, nous entendons la voix de gens que nous n'avons
jamais rencontrés. Nous apprenons ce qu'ils espéraient, ce qu'ils craignaient et
ce qui les faisait rire. Nos propres messages font le tour du monde en une
seconde, et la plupart ont disparu une semaine plus tard. Il vaut sans doute la
peine d'écrire de temps en temps une vraie lettre, une lettre que quelqu'un
pourrait garder cinquante ans dans un tiroir et relire avec un sourire. Elle
n'a pas à remplir de longues pages ni à briller ; quelques lignes de votre main
suffisent. Prenez le temps de l'écrire lentement, et pensez chaque mot.
"""]

LIGHTHOUSE = ["""
Pendant quatre-vingt-dix ans, le phare de la pointe aux Mouettes fonctionna à la
main. Deux fois par nuit, le gardien montait les 132 marches de la tour pour
remonter le mécanisme qui faisait tourner la grande lentille, et chaque matin il
astiquait le cuivre et taillait la mèche pour que la flamme reste claire et
vive. Par gros temps, il veillait jusqu'à l'aube, suivant des yeux le faisceau
qui balayait les rochers et comptant les navires qui passaient au large sans
danger. Les pires nuits, il entendait sonner la cloche de la bouée dans la houle
au pied de la tour.
""", """
Le dernier gardien, un homme calme nommé Louis, quitta la pointe en 1968,
quand le phare devint automatique. Il vécut encore trente ans au village et
allait chaque soir, au crépuscule, jusqu'aux falaises. Les gens disaient qu'il
ne pouvait pas dormir avant d'avoir vu la lumière s'allumer. Aujourd'hui, la
tour est un petit musée, et les soirs d'été les enfants montent les marches pour
regarder la mer sombre, où le faisceau balaie toujours les rochers toutes les
dix secondes. Les marins disent qu'il ne les a jamais trahis.
"""]

BEES = ["""
Une abeille ne vit que cinq ou six semaines en été, et pourtant, dans cette
courte vie, elle fait presque tous les travaux dont la ruche a besoin. Les
premiers jours, elle nettoie les cellules et nourrit les larves. Plus tard, elle
construit des rayons avec la cire que produit son propre corps, garde l'entrée
de la ruche et bat des ailes pour la garder au frais. Ce n'est qu'à la fin de sa
vie qu'elle sort butiner, et elle visite des centaines de fleurs à chaque
voyage. Quand elle trouve un bon champ, elle danse sur le rayon : l'angle de la
danse montre aux autres dans quelle direction voler, et sa durée leur dit à
quelle distance. Une abeille peut parcourir plus de huit kilomètres en un seul
jour, et elle retrouve toujours la petite porte de sa ruche.
""", """
La reine vit bien plus longtemps que les ouvrières, quatre ou cinq ans. Elle ne
récolte jamais de nourriture et ne quitte la ruche que pour s'accoupler ou pour
mener un essaim vers un nouveau logis. Au printemps, elle peut pondre 2000 fois
en un jour, dans autant de cellules, et la nourriture que les ouvrières donnent
aux larves décide de ce qu'elles deviendront. Les faux bourdons ne travaillent pas
du tout ; ils ne vivent que pour s'accoupler avec une jeune reine. Une ruche forte
peut compter 50000 abeilles, et ensemble elles font plus de 25 kilogrammes de
miel dans une bonne année. Sans elles, beaucoup des fruits que nous mangeons ne
pousseraient jamais. Alors, quand une abeille se pose sur votre manche, restez
calme et laissez-la faire son travail : elle a beaucoup à faire et peu de temps.
"""]

MARKET = ["""
Depuis 1746, les paysans apportent chaque samedi leurs produits sur la place du
marché de notre ville. Vers six heures, la place est pleine d'étals : fromage et
beurre des fermes, lait frais à 1 euro le litre, pain encore chaud sorti du
four, et pommes, poires et prunes dans des caisses en bois. Les premiers clients
arrivent vers huit heures avec paniers et sacs. La vieille Madame Rose vend du
miel ("le meilleur du canton", dit-elle) depuis 42 ans. Le jeune Martin tient
le stand de fleurs & sait le nom de chaque rose. Les prix sont bas : 2 livres de
prunes valent 1,50 euro, et un pain 80 centimes. Là où il y avait des chevaux et des charrettes,
il y a maintenant des camionnettes, mais les étals sont restés là où ils
étaient il y a 200 ans. Certaines familles y vendent depuis cinq générations.
""", """
Le plus ancien est l'étal de fromage de la famille Blanc, dont l'arrière-grand-père
vendit ici son premier fromage en 1881 pour 6 sous. Aujourd'hui, Marie Blanc coupe
des parts de ce fromage avec le fil de toujours et les pèse sur une balance en
cuivre : 250 grammes pour 4,20 euros, ou une livre entière pour 7 euros. En face,
un boulanger du village voisin vend 14 sortes de pain, du seigle noir aux
brioches aux raisins, et les matins froids, une camionnette au coin sert soupe
chaude & café (50 centimes la tasse) à ceux qui ont besoin de se réchauffer.
Quand la cloche de l'église sonne midi, les marchands remballent ; vers une heure
la place est de nouveau calme. Les étals reviennent chaque semaine, qu'il pleuve
ou qu'il fasse beau, et les gens aussi. Serez-vous là la semaine prochaine ?
Moi, oui !
"""]

ENDURANCE = [
    """
Quand Maria eut fini l'école, elle décida d'aller à vélo du bord de mer, au sud,
jusqu'au grand nord du pays, un voyage de près de mille six cents kilomètres.
Ses amis prirent l'idée pour une plaisanterie, et son père dit qu'elle serait de
retour dans une semaine. Elle passa le printemps à se préparer. Elle acheta une
tente assez petite pour tenir dans un sac, deux gourdes, un réchaud pas plus
grand qu'une tasse et des cartes qui couvraient toute la route. Chaque fin de
semaine, elle roulait un peu plus loin, d'abord trente kilomètres, puis
soixante, puis cent, jusqu'à ce que ses jambes ne lui fassent plus mal dans les
montées. Le premier matin de juin, elle chargea tout sur le vélo, embrassa sa
mère et descendit le chemin alors que le ciel était encore rose.
""",
    """
Les premiers jours furent durs. Il plut presque toute la deuxième semaine, et le
vent soufflait du nord comme s'il voulait la renvoyer chez elle. Ses habits ne
séchaient jamais, et la nuit elle restait couchée sous la tente à écouter les
gouttes sur la toile. Mais peu à peu, son corps s'habitua à l'effort. Elle
apprit à partir de bonne heure, à manger un peu toutes les heures et à se
reposer avant la fatigue, et non après. Elle apprit que la pire montée de la
journée semblait toujours plus raide d'en bas qu'elle ne l'était en la grimpant.
Des paysans lui faisaient signe depuis leurs champs, et dans les villages de
vieux hommes assis sur des bancs lui demandaient où elle allait. Quand elle le
leur disait, ils riaient doucement, et certains lui mettaient une pomme dans la
main.
""",
    """
Au milieu du pays, le paysage changea. Les champs verts firent place à des
landes de bruyère et de pierre, et les villages étaient loin les uns des autres.
Pendant deux jours, elle vit plus de moutons que de gens. Le troisième soir, son
pneu arrière creva, loin de tout, juste au moment où la lumière baissait. Elle
avait une chambre à air de rechange, mais ses doigts étaient froids et la pompe
n'allait pas sur la valve. Elle s'assit sur un muret et, pour la première fois,
pensa à abandonner. Alors une camionnette passa la colline et se gara près
d'elle. La conductrice, une femme aux cheveux gris avec un chien sur le siège du
passager, répara le pneu en cinq minutes, lui donna un bol de soupe d'un thermos
et lui parla d'une ferme où elle pourrait dormir dans la grange.
""",
    """
La ferme appartenait à une famille qui vivait dans la vallée depuis six
générations. On lui donna un lit de paille dans la grange, un bain chaud et une
place à la table de la cuisine, où trois enfants la questionnèrent sur le sud
jusqu'à ce que leur mère les envoie au lit. Le matin, le père lui montra le plus
court chemin par le col et la mit en garde contre le temps, qui pouvait changer
en une heure là-haut. Il avait raison. Au milieu de la montée, le soleil
disparut, une brume froide descendit, et elle ne voyait plus qu'à quelques
mètres. Elle poussa le vélo sur le dernier kilomètre, le plus raide, en suivant
les bornes blanches au bord de la route, et quand elle sortit du nuage sur
l'autre versant, tout le nord s'étendait sous elle, dans le soleil. Elle resta
là longtemps, trop heureuse pour bouger.
""",
    """
La dernière semaine passa vite. Les routes longeaient des lacs et traversaient
des bois de pins, et les soirées devenaient si longues qu'elle pouvait lire ses
cartes à dix heures sans lampe. Ses jambes étaient fortes maintenant, et elle
faisait souvent cent trente kilomètres par jour. Le vingt-neuvième jour, elle
atteignit le petit port au bout de la route, là où la terre finit et où il
n'y a plus que la mer entre vous et la glace. Elle appuya le vélo contre un mur,
s'assit sur les pierres et regarda rentrer les bateaux. Puis elle appela son
père. "Je suis arrivée", dit-elle. Il y eut un long silence, puis il rit et dit
qu'il avait toujours su qu'elle y arriverait. Elle ne le crut pas, mais cela
n'avait aucune importance : elle le savait depuis la première rude montée.
""",
]

# Common words the drills choose from, besides the words of the writings above.
COMMON_WORDS = """
a ai aide aider aime aimer ainsi air aller ami amie an ans ancien animal année appel après
arbre argent arriver assez au aussi autre aux avant avec avoir avril balle banc bas beau
beaucoup bien blanc bleu blé bois bon bonne bord bouche bras bruit bu but ça café calme
carte ce cela celle celui cent ces cette chaise chambre champ chance chant chat chaud chef
chemin cher cheval chez chien chose ciel cinq clair classe clef coin comme comment corps
coup cour court cousin croire cuire dame dans danse de début dedans dehors demain depuis
des deux devant dire dix doigt donc donner dormir dos doux drap droit du dur eau école
écrire elle elles en encore enfant enfin ensemble entre envie été étoile et eux face facile
faim faire fait famille femme fer ferme fête feu feuille fil fille fils fin fleur fois fond
force forme fort fou frais frère froid fruit gare garçon gauche gens gros guerre habit haut
herbe heure heureux hier histoire hiver homme huit ici idée il ils jamais jambe jardin jaune
je jeu jeudi jeune joie joli joue jouer jour journal juin juillet jus jusque juste la là lac
laine laisser lait lampe langue large le lent les lettre leur lever libre lieu ligne lire
lit livre loin long lui lundi lune main mais maison mal maman marche mardi mari matin
mauvais me menu mer merci mère mes midi mieux mille minute moi moins mois mon monde monter
mot mouton mur musique nager neige neuf nez noir nom non nord notre nous nouveau nuit oiseau
on onze or ou où oui ours page pain papa papier par parc parce pareil parler part partir pas
passer patte pays peau peine pendant pense père petit peu peur photo pied pierre place plage
plaisir plein pluie plus poche poire poisson pomme pont porte poser pour pourquoi premier
prendre près prix propre puis quand quatre que quel qui rang rapide regard reine repas rester
retour riche rien rire rivière robe roi rond rose rouge route rue sable sac sage saison salle
salut samedi sans se sec sel semaine sept seul si signe six soeur soir soleil sommeil son sortir
sous souvent sucre sud sur tard tasse temps terre thé tiroir toi toit ton tour tout train
travail trois trop trou tu un une usine va vache vent vers vert vie vieux ville vin vingt
visage vite voir voisin voiture voix vous vrai vu wagon yeux zéro
"""

# Words joined by a mark, for the drills of a generated course's marks.
JOINED = """
arc-en-ciel grand-mère grand-père demi-tour peut-on dit-elle dit-il quelques-uns
aujourd'hui laissez-la là-haut vingt-deux trente-six wagon-restaurant après-midi
"""

# Des groupes de mots pour les exercices de groupes de mots : en minuscules, sans
# ponctuation, chacun un groupe entier. Un exercice prend ceux qui se tapent avec les touches
# apprises ; sur le clavier français, a et les lettres accentuées viennent tard, d'où des
# groupes sans elles.
PHRASES = """
il est ici
elle est triste
le ciel est gris
ce fruit sec
il reste ici
ce qui reste
tu es ici
il se tut
elle reste seule
cette fille rit
le juge dit merci
sur le lit
il rit
il te suit
elle te dit merci
elle lit
il dit cela
le fils du juge
un bon livre
du bon vin
nous sommes venus
mon oncle
ton bonnet rouge
elle ne dit rien
nous le voulons
le vent du nord
le bois de ton lit
un seul moment
tous les soirs
on verra bien
il fera beau
la nuit tombe
un coup de vent
au bord de la mer
le chat dort
une tasse de lait
sans un mot
tout le monde
pas du tout
de temps en temps
un peu plus loin
la porte ouverte
dans le jardin
le long du chemin
avant la nuit
une pomme rouge
le petit port
un panier de pommes
sous la pluie
au fond du tiroir
un vieux pont
partout dans la ville
au bout de la route
le pain du matin
""".strip().split("\n")

# Des phrases entières pour les exercices de majuscules et de phrases : une majuscule au
# début, un point à la fin.
SENTENCES = """
Le chat dort sur le lit.
Il fait beau ce matin.
Nous partons demain.
Le train part dans une heure.
Claire promène son chien le long de la rivière.
Les enfants jouent dans le jardin.
Un vent froid souffle du nord.
Le boulanger vend du pain chaud.
Nous buvons du thé sur la terrasse.
Les abeilles volent de fleur en fleur.
Le gardien monte les marches de la tour.
Le marché ouvre tous les samedis.
Il pleut toute la nuit.
La plupart des voyageurs dorment.
Un homme monte dans le train avec un panier de pommes.
Une lampe brille dans la maison.
Notre voisine a des poules et une chèvre.
La route monte vers le col.
Personne ne sait où il va.
La neige couvre toute la vallée.
Il a trouvé une vieille carte dans le grenier.
Le bateau rentre au port avant la nuit.
Marie part à vélo le long de la côte.
Tournez à gauche après le pont.
Le pain est sur la table.
Mon amie chante dans une chorale.
Le ciel est bleu et clair.
Elle lit un livre dans le jardin.
""".strip().split("\n")

# Pour la partie des accents de la leçon 7 : des mots avec les lettres de la touche morte
# (accent circonflexe et tréma), puis des phrases entières qui en ont.
ACCENT_WORDS = """
être tête fenêtre forêt fête même prêt rêve côté hôtel tôt bientôt drôle rôle château
gâteau âge pâte théâtre dîner île connaître fraîche août goût sûr mûr flûte croûte Noël
canoë aiguë maïs naïf naïve héroïne mosaïque capharnaüm
""".split()

ACCENT_SENTENCES = """
Le gâteau refroidit près de la fenêtre.
Nous dînons tôt, puis nous allons au théâtre.
En août, la forêt reste fraîche le soir.
Il faut être prêt à huit heures pour la fête.
Le château se trouve de l'autre côté de la rivière.
Pour Noël, toute la famille se retrouve chez ma tante.
Le maïs pousse bien dans le champ derrière l'école.
Nous avons fait du canoë sur le lac.
Ta chambre est un vrai capharnaüm !
Mon frère joue le rôle du roi dans la pièce.
Cette poire est bien mûre, goûtez-la.
""".strip().split("\n")

# Pour la partie d'AltGr : les signes comme on les écrit, une adresse, un renvoi, un
# ensemble, un chemin de dossier, des guillemets français.
ALTGR_USES = """
prenom.nom@ecole.fr
secretariat@mairie.fr
[1]
[2]
{a, b}
{1, 2, 3}
C:\\dossier\\notes
C:\\images
oui | non
« Bonjour »
« Merci beaucoup »
tapez 3 puis #
""".strip().split("\n")


# De courts emplois des signes qui se placent entre ou autour des mots, comme on les écrit :
# pour les lignes de la leçon 7 qui montrent chaque signe (courses/generated.py).
SYMBOL_PHRASES = {
    "(": ["(voir plus bas)", "(le matin)", "(pas encore)", "(si possible)"],
    '"': ['"bonjour"', '"merci beaucoup"', '"à demain"', '"je sais"'],
    "&": ["Dupont & Fils", "Martin & Cie"],
    "|": ["oui | non", "marche | arrêt"],
}
