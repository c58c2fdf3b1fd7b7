"""Spanish texts of the timed writings (lessons 9 and 10) and of the endurance story (lesson
11), for the courses whose language is Spanish, and the common words their drills choose from.
The writings come after lesson 7 has taught the dead keys, and are written as Spanish is, with
its accented vowels (á é í ó ú ü, and of the capitals only É, which is all code page 437 has).
The phrases and sentences of the drills are typed before that: they are chosen among those
that need no accent. Each text is one paragraph; the generator wraps it to the screen."""

MORNING = """
Cada mañana, poco antes de las siete, Clara sale a pasear con su perro por la orilla
del canal. A esa hora el camino es tranquilo. La niebla cubre el agua, y solo se oyen
las aves entre las cañas y sus pasos sobre la grava. En el viejo puente de piedra da
la vuelta, y a las siete y media ya está en casa, con un café con leche y las
primeras noticias del día. Es una costumbre pequeña, pero marca el tono de toda la jornada.
"""

GARDEN = """
Un huerto enseña a tener paciencia. En marzo se prepara la tierra, en abril se
siembran las semillas, y luego hay que esperar. Durante semanas parece que no pasa
nada. Pero una mañana asoma entre la tierra oscura una fila de puntas verdes, y al
cabo de un mes hay tantas habas y lechugas que nadie las puede comer todas. El
secreto está en regar un poco cada tarde, arrancar las malas hierbas mientras son
pequeñas y no dar nunca por perdido un trozo de tierra que parece vacío.
"""

NIGHT_TRAIN = """
El tren de noche hacia el mar sale de la ciudad a las once y diez. Casi todos los
viajeros duermen antes de cruzar el gran puente, pero unos pocos se quedan en el
vagón restaurante, donde las luces son tenues y los cristales solo muestran sus propias
caras. Pasada la medianoche, el tren se detiene en la pequeña estación de un pueblo
entre las colinas. Sube un hombre con un abrigo largo, una cesta de manzanas y la funda de un
violín, saluda al revisor y se sienta junto a la puerta. Nadie sabe adónde
va. Cuando sale el sol sobre el mar, a las seis menos cuarto, su asiento está
vacío, y de aquel hombre solo queda una manzana roja sobre la mesa.
"""

LETTERS = ["""
Hace cien años, las cartas eran la única manera de hablar con los parientes lejanos. Una
carta tardaba semanas en llegar, y por eso la gente las redactaba con cuidado.
Las personas pensaban cada frase antes de ponerla en el papel, porque después ya no
se podía borrar. Muchas familias conservan cajas de cartas viejas en el altillo o en el fondo
de un armario: finas hojas azules de un hijo en alta mar, postales de un verano
junto al lago, una nota de la abuela con la receta de su tarta de ciruelas. Algunas
de esas cajas llevan un siglo entero guardadas.
""", """
Al leerlas hoy, oímos la voz de personas que nunca conocimos. Descubrimos lo
que esperaban, lo que les daba miedo y lo que las alegraba. Nuestros mensajes dan la
vuelta al mundo en un segundo, y casi todos se olvidan en una semana. Tal
vez merece la pena escribir de vez en cuando una carta de verdad, una carta que
alguien pueda guardar cincuenta años en un armario y releer con una sonrisa. No
tiene que llenar largas hojas ni ser brillante; bastan unas pocas frases escritas a
mano. Dedica tiempo a escribirla despacio, y piensa bien cada palabra.
"""]

LIGHTHOUSE = ["""
Durante noventa años, el faro de la Punta de las Gaviotas funcionaba a mano. Dos
veces cada noche, el farero subía los 132 escalones de la torre para dar
cuerda al mecanismo que hacía girar la gran lente, y cada mañana limpiaba el
bronce y cortaba la mecha para que la llama ardiera clara y viva. Con mal tiempo
velaba hasta el alba, con la mirada en el haz de luz que pasaba sobre las rocas, y
contaba los barcos que navegaban a lo lejos sin peligro. En las peores noches
escuchaba la campana de la boya entre las olas, al pie de la torre.
""", """
En 1968 el faro se automatizó y dejó de necesitar farero. Luis, un hombre
tranquilo que lo había cuidado desde joven, se marchó de la punta. Vivió treinta
años más en el pueblo, y cada tarde, al anochecer, caminaba hasta los acantilados.
La gente decía que no podía dormirse sin ver antes cómo se encendía la luz. Hoy la torre es un pequeño museo, y en las tardes de verano
los niños suben los escalones para mirar el mar oscuro, donde el haz de luz sigue
pasando sobre las rocas cada diez segundos. Los marineros dicen que nunca les ha
fallado.
"""]

BEES = ["""
Una abeja vive solo cinco o seis semanas en verano, y sin embargo en esa vida tan
corta hace casi todos los trabajos que necesita la colmena. Al principio limpia las
celdas y alimenta a las larvas. Luego construye panales con la cera que produce su
propio cuerpo, vigila la entrada de la colmena y bate las alas para mantenerla
fresca. Solo al final de su vida sale a buscar flores, y en cada viaje visita cientos
de ellas. Cuando encuentra un buen campo, baila sobre el panal: la forma del baile
indica a las demás la dirección del vuelo, y el tiempo que dura les dice la distancia.
Una abeja puede volar lejos de su casa durante horas, y siempre encuentra el camino
de vuelta a su colmena.
""", """
La reina vive cuatro o cinco años, mucho tiempo si la comparamos con las obreras. Nunca
recoge comida y solo deja la colmena para el vuelo nupcial o para guiar un enjambre
hacia un hogar nuevo. En primavera puede poner 2000 huevos en una jornada, cada uno
en su celda, y la comida que las obreras dan a las larvas decide su futuro. Los
zánganos no trabajan; viven solo para fecundar a una reina joven. Una colmena
fuerte puede tener 50000 abejas, y juntas hacen unos 25 kilos de miel en un buen
año. Sin ellas, muchas frutas no llegarían nunca a nuestra mesa. Por eso, cuando una
abeja se posa en tu manga, no te muevas y deja que haga su trabajo: tiene mucho que
hacer y poco tiempo.
"""]

MARKET = ["""
Desde 1746, los campesinos traen cada domingo sus productos a la plaza del mercado
de nuestra ciudad. Hacia las seis, la plaza se llena de puestos: queso y mantequilla
de las granjas, leche fresca a 1 euro el litro, pan caliente del horno, y manzanas,
peras y ciruelas en cajas de madera. Los primeros clientes llegan hacia las ocho con
cestas y bolsas. La anciana doña Rosa vende miel ("la mejor de la comarca", dice ella)
desde hace 42 años. El joven Pablo atiende el puesto de Flores & Plantas y sabe el
nombre de cada rosa. Los precios son bajos: 2 kilos de ciruelas cuestan 3,50 euros, y una
barra de pan, 1 euro. Donde antes paraban caballos y carros, hoy aparcan
furgonetas, pero los puestos siguen en el mismo lugar que hace 200 años. Algunas
familias venden en ese lugar desde hace cinco generaciones.
""", """
El primer puesto de todos es el de los quesos de la familia Blanco, cuyos
bisabuelos vendieron en 1881 su primer queso por 6 reales. Hoy Marta Blanco corta
las porciones con el hilo de siempre y las pesa en una balanza de bronce: 250 gramos
por 4,20 euros, o un kilo entero por 15 euros. Enfrente, un panadero del pueblo
vecino vende 14 clases de pan, desde el pan de centeno hasta los bollos con pasas,
y en las mañanas de invierno una furgoneta en la esquina sirve sopa caliente y
chocolate (2 euros la taza) a quienes necesitan entrar en calor. Cuando la campana
de la iglesia da las doce, los vendedores recogen; hacia la una, la plaza vuelve a
estar tranquila. Los puestos vuelven cada semana, llueva o haga sol, y la gente con
ellos. ¿Vienes el domingo que viene? ¡Yo, seguro!
"""]

ENDURANCE = [
    """
Cuando Marta termina la escuela, decide cruzar el país en bicicleta, desde la costa
del sur hasta el extremo norte, un viaje de casi un mes. Sus amigos creen que es
una broma, y su padre dice que va a volver a casa en una semana. Marta pasa la
primavera preparando el viaje. Compra una tienda tan pequeña que cabe en una bolsa,
dos botellas para el agua, un hornillo no mayor que una taza y mapas de todo el
camino. Cada fin de semana pedalea un rato largo, primero dos horas, luego cuatro,
luego toda la jornada, hasta que las piernas dejan de doler en las cuestas. La
primera mañana de junio lo carga todo en la bicicleta, abraza a su madre y baja por
el camino cuando el cielo todavía está rosa.
""",
    """
La primera semana es dura, y la segunda peor. Llueve casi sin parar, y el viento
sopla del norte como si quisiera mandarla de vuelta a casa. La ropa nunca se seca, y
por la noche Marta se queda tumbada en la tienda escuchando las gotas sobre la lona.
Pero poco a poco su cuerpo se acostumbra al esfuerzo. Aprende a salir temprano, a
comer algo cada hora y a descansar antes de sentir el cansancio, no cuando ya es
tarde. Aprende que la peor cuesta de la jornada siempre asusta desde abajo y luego
no es para tanto. Los campesinos la
saludan desde sus campos, y en los pueblos los viejos sentados en los bancos le
preguntan adónde va. Cuando se lo cuenta, menean la cabeza con una sonrisa, y
algunos le ponen una manzana en la mano.
""",
    """
En mitad del camino, el paisaje cambia. Los campos verdes dan paso a brezales y
piedras, y los pueblos quedan lejos unos de otros. Durante dos jornadas ve muchas
ovejas y muy poca gente. La tercera tarde, lejos de todo y justo cuando cae la luz,
la rueda trasera se pincha. Lleva parches de repuesto, pero tiene los dedos helados
y la bomba no encaja bien. Se sienta en un muro bajo y, por primera vez, piensa en
abandonar. Entonces aparece una furgoneta por la colina y se detiene a su lado. La
conductora, una mujer de pelo gris con un perro en el asiento de al lado, arregla la
rueda en cinco minutos, le da un cuenco de sopa caliente y le habla de una granja
donde puede dormir en el pajar.
""",
    """
La granja es de una familia que vive en el valle desde hace seis generaciones. Le
dan una cama de paja en el pajar, un baño caliente y un sitio en la mesa de la
cocina, donde tres niños la llenan de preguntas sobre el sur hasta que su madre los
manda a la cama. Por la mañana, el padre le enseña el camino corto por el puerto de
montaña y le advierte del tiempo, que en lo alto puede cambiar en una hora. Y
acierta. A mitad de la subida el sol desaparece, baja una niebla helada, y Marta
solo ve a unos pocos metros. Empuja la bicicleta el tramo final, el peor de todos,
siguiendo los postes blancos al borde de la carretera, y cuando sale de la nube en
la otra ladera, todo el norte se extiende a sus pies, bajo el sol. Se queda allí
mucho tiempo, demasiado feliz para moverse.
""",
    """
La semana final pasa deprisa. Las carreteras bordean lagos y cruzan bosques de
pinos, y las tardes se alargan tanto que a las diez puede leer los mapas sin
linterna. Ahora sus piernas son fuertes, y a menudo pedalea de la mañana a la noche.
Al cabo de veintinueve jornadas llega al pequeño puerto del final de la carretera,
donde la tierra se acaba y solo queda el mar hasta el hielo. Apoya la bicicleta
contra un muro, se sienta en las piedras y mira entrar los barcos. Luego llama a su
padre. "He llegado", le dice. Hay un largo silencio; luego su padre suelta una
carcajada y le dice que siempre supo que lo iba a lograr. Ella no se lo cree, pero da
igual: ella lo sabe desde la primera cuesta dura.
""",
]

# Common words the drills choose from, besides the words of the writings above.
COMMON_WORDS = """
abeja abierto abrigo abril agua aire ala alegre algo alto amarillo amiga amigo ancho
andar animal antes año aprender arena arriba azul bajo baño barco barrio beber bien
blanco boca bola bolsa bonito brazo bueno caballo cabeza cada caja calle calor cama
camino campo canal cantar cara carne carta casa cena cerca cerdo cielo cinco ciudad
claro clase coche cocina color comer comida cosa crecer cuarto cuatro cuento cuerpo
dar dedo dentro deprisa despacio diez doce domingo dormir dulce duro enero escuela
esperar estrella falda fiesta fila flor foto fresco fruta fuego fuerte gafas
gallina gato gente gordo gota grande granja gris gusto hada hermana hermano hielo hierba
hija hijo hoja hola hombre hora huevo idea isla jardinero jarra joven juego jugar julio
junio lado lago lana largo leche leer lejos libro limpio lindo llave lluvia lobo luna
luz madre mano manzana mapa mar mañana mesa mes miel mirar monte mundo nada nariz
negro niña niño noche nombre norte nube nuevo ocho ojo oro oso otoño padre pala pan
papel pared pasar paseo pato paz pelo pera perro pez pie piedra pino plaza playa poco
pollo puerta queso rato regalo reloj risa rojo ropa rosa rueda sal sala salir sano
seco seda seis semana siete silla sol sopa subir sur taza tarde tarta techo tierra
todo toro tren tres uva vaca vaso verano verde viento vino zapato
"""

# Words joined by a mark, for the drills of a generated course's marks.
JOINED = """
norte-sur este-oeste franco-alemana hispano-francesa
"""

# Grupos de palabras para los ejercicios de grupos de palabras: en minúsculas, sin signos,
# cada uno un grupo entero. Un ejercicio toma los que se escriben con las teclas ya
# aprendidas; los primeros usan solo las letras de la fila guía y unas pocas más.
PHRASES = """
la sala
las hadas
la sal
la falda
una sala grande
la casa del lago
el gato salta
la sal del mar
la lista de la tarde
la torre de la iglesia
el tren de las siete
una calle estrecha
el cielo claro
una tarde de verano
una noche de nieve
el viento del norte
un perro negro
un hombre solo
el puente de piedra
bajo la lluvia
la puerta abierta
en el bosque de pinos
una cesta de manzanas
el pan de la mañana
una taza de leche
junto al canal
antes de la noche
el puerto pequeño
en el fondo del armario
un puente viejo
en toda la ciudad
al final de la carretera
de vez en cuando
un poco lejos
nadie lo sabe
todos los domingos
el mar de noche
una manzana roja
las olas del mar
el faro de la punta
""".strip().split("\n")

# Frases enteras para los ejercicios de mayúsculas y de frases: una mayúscula al principio,
# un punto al final.
SENTENCES = """
El gato duerme sobre la cama.
Hoy hace buen tiempo.
Nos vamos mañana.
El tren sale dentro de una hora.
Clara pasea con su perro junto al canal.
Los niños juegan en el huerto.
Un viento helado sopla del norte.
El panadero vende pan caliente.
Tomamos chocolate en la terraza.
Las abejas vuelan de flor en flor.
El farero sube los escalones de la torre.
El mercado abre todos los domingos.
Llueve toda la noche.
Casi todos los viajeros duermen.
Un hombre sube al tren con una cesta de manzanas.
Una luz brilla en la casa.
Nuestra vecina tiene gallinas y una cabra.
La carretera sube hacia el puerto de montaña.
Nadie conoce su destino.
La nieve cubre todo el valle.
Mi abuelo guarda un mapa viejo en el altillo.
El barco vuelve al puerto antes de la noche.
Marta va en bicicleta por la costa.
Al llegar al puente, gira a la izquierda.
Hay pan sobre la mesa.
Mi amiga canta en un coro.
El cielo es azul y claro.
Lee un libro en el huerto.
""".strip().split("\n")

# Para la parte de las tildes de la lección 7: palabras con las letras de la tecla muerta
# (tilde y diéresis), luego frases enteras que las tienen, cada una con alguna tilde.
ACCENT_WORDS = """
canción está también árbol música pingüino vergüenza cigüeña bilingüe corazón después
fácil jamás lápiz café sofá ratón camión avión limón jardín país maíz día río mamá papá
sábado miércoles teléfono médico página número rápido último océano plátano película
""".split()

ACCENT_SENTENCES = """
Mi canción favorita suena en la radio.
El árbol del jardín da sombra en verano.
Después de la cena, leemos un rato en el sofá.
¿Dónde está el lápiz rojo?
El pingüino no sabe volar, pero nada muy rápido.
Él toca el piano y su hermana canta.
La cigüeña construye su nido en lo más alto de la torre.
A mi hermano pequeño le da vergüenza hablar en público.
El miércoles tenemos clase de música.
Mañana salimos en avión hacia la isla.
Pon también un limón en la cesta.
Hoy el río baja con mucha agua.
""".strip().split("\n")

# Para la parte de AltGr: los signos como se escriben, una dirección de correo, una cita,
# un conjunto, una ruta de archivo, una medida, unas comillas latinas.
ALTGR_USES = """
nombre.apellido@escuela.es
secretaria@ayuntamiento.es
[1]
[2]
{a, b}
{1, 2, 3}
C:\\carpeta\\cartas
C:\\fotos
~/cartas
sí | no
½ litro de leche
«Buenos días»
«Hasta mañana»
marca 3 y luego #
""".strip().split("\n")


# Usos breves de los signos que van entre las palabras o alrededor de ellas, tal como se
# escriben: para las líneas de la lección 7 que muestran cada signo (courses/generated.py).
SYMBOL_PHRASES = {
    "(": ["(ver abajo)", "(por la tarde)", "(todavía no)", "(si puedes)"],
    '"': ['"hola"', '"hasta luego"', '"muchas gracias"', '"ya lo sé"'],
    "&": ["Ruiz & Hijos", "Vidal & Soler"],
    "|": ["encendido | apagado", "abierto | cerrado"],
}
