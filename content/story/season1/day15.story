entry 15 season=1 day=15 group=15 background=StreetNight image=season1_entry15 sound=BattleTheme
title: The Hare Hunt // A Caça à Lebre
reminder: The mayor has a net, and Kwan has nowhere left to run. // O prefeito tem uma rede, e o Kwan não tem mais para onde correr.

@left Lily tired
@right Jess serious
en: I had planned to spend today lying on the floor. Instead, at nine at night, Jess threw a dictionary at my window and said there was a Beast.
pt: Meu plano era passar o dia deitada no chão. Em vez disso, às nove da noite, a Jess jogou um dicionário na minha janela e disse que havia uma Fera.

en: The gate is leaking badly now. All over town people have been finding shadows on their stairs, and waking up with wet faces, and they’re frightened, and they want it to be something they can catch. So when the mayor saw a hare the size of a sheepdog come out of the Moon Hare’s back door in an apron, he rang the fire bell. I pulled on my running trousers.
pt: O portão agora vaza feio. Pela cidade toda, as pessoas encontram sombras na escada e acordam de rosto molhado, e estão com medo, e querem que seja alguma coisa que dê para pegar. Então, quando o prefeito viu uma lebre do tamanho de um cão pastor sair pelos fundos do restaurante, de avental, tocou o sino dos bombeiros. Vesti minha calça de correr.

@left Lily serious
en: We laid a trail of clover and got him as far as the bandstand. He crouched underneath, with his heart going so hard that it shook his ears. He can still talk, a bit, through the teeth.
pt: Fizemos uma trilha de trevos e conseguimos levar o Kwan até o coreto. Ele se encolheu lá embaixo, com o coração batendo tanto que as orelhas tremiam. Ainda consegue falar um pouco, por entre os dentões.

@right Kwan serious
en: “The shears don’t work on us,” he said. “Two shadows. My parents remember your dad. They remember everybody’s everybody. People come in on their dead wife’s birthday and don’t know why they’ve ordered for two, and Mum just brings it. We’ve been so careful, Lily. I’m so tired of being careful.”
pt: “A tesoura não funciona na gente”, disse. “Duas sombras. Meus pais lembram do seu pai. Lembram de todo mundo de todo mundo. O sujeito chega no aniversário da falecida, não sabe por que pediu para dois, e a minha mãe só serve. A gente tomou tanto cuidado, Lily. Estou tão cansado de tomar cuidado.”

en: It runs in families, like freckles. His grandmother is a badger at the new moon and plays mah-jong for the rest of the month, and in all these years nobody in Fairygrass has asked why the Moon Hare shuts on Thursdays, or why the soup always comes before you’ve ordered it.
pt: É coisa de família, que nem sarda. A avó dele vira texugo na lua nova e joga mahjong no resto do mês, e em todos esses anos ninguém em Fairygrass perguntou por que o Lebre da Lua fecha às quintas, nem por que a sopa sempre chega antes do pedido.

@clothes bottom/capri
en: And I had thought he was restful. It’s only that he has been holding perfectly still for fifteen years.
pt: E eu que sempre o achei tão sossegado. É só que ele está imóvel, prendendo o fôlego, há quinze anos inteiros.

en: Torches were coming into the square from three sides, and I was glad of my running trousers. Forty people, with rakes and a tennis net. I’ve known them all my life; the one with the pitchfork taught me to swim. Somebody had brought a bread knife, which I thought was going too far. <<kwan|soup=The mayor had recognised me, and was holding his hat on.|default=The mayor was in front, walking as if he’d rather be behind.>>
pt: Tochas entravam na praça por três lados, e ainda bem que eu estava de calça de correr. Quarenta pessoas, com ancinhos e uma rede de tênis. Conheço todas desde que nasci; a do forcado me ensinou a nadar. Alguém tinha trazido até uma faca de pão, o que achei um exagero. <<kwan|soup=O prefeito tinha me reconhecido e segurava o chapéu.|default=O prefeito vinha na frente, com jeito de quem preferia vir atrás.>>

en: The torchlight made everybody’s shadow jump about on the cobbles, long and then short, as if the shadows were the ones that couldn’t keep still.
pt: A luz das tochas fazia a sombra de todo mundo pular nas pedras da rua, comprida e depois curta, como se as sombras é que não conseguissem ficar quietas.

en: “I could stand up,” said Kwan. “If you did too. Or you could get me out of here. I honestly don’t know which. You pick.”
pt: “Eu podia me mostrar”, disse o Kwan. “Se você se mostrasse também. Ou você me tira daqui. Juro que não sei o que é melhor. Escolhe você.”

@chapter Therianthropes

option 151 entry=15 order=1 next=16 spell=Parvattis
title: Hide him in the mist // Esconder o Kwan na névoa

@right Jess
en: A frightened crowd is no place to find out who your friends are. I wound the mist out until the square was a bowl of milk, and we carried him home through the middle of them in a laundry basket, with Jess feeding him clover to keep him quiet. Behind us the mayor netted the war memorial.
pt: Multidão assustada não é lugar para descobrir quem é seu amigo. Desenrolei a névoa até a praça virar uma tigela de leite, e o levamos para casa pelo meio deles num cesto de roupa, com a Jess dando trevo para ele ficar quietinho. Atrás de nós, o prefeito capturou o busto do fundador.

@chapter Clover

en: He’s safe, and so is the secret. I did it for his own good, and as I was thinking so, I heard whose voice I was thinking it in. Is this how Gran started?
pt: Ele está a salvo, e o segredo também. Fiz isso para o bem dele e, enquanto pensava assim, percebi com a voz de quem eu estava pensando. Foi assim que a vovó começou?

option 152 entry=15 order=2 next=16 spell=Repellen
title: Blow out every torch // Apagar todas as tochas

@left Lily angry
en: I’ve been wanting to shove somebody since yesterday. Forty torches went out, and forty hats left for the next valley. Kwan went over their heads in one bound, right across the moon, and came down in the clover by the bridge, and I have to say that he looked magnificent.
pt: Desde ontem eu queria empurrar alguém. Quarenta tochas se apagaram e quarenta chapéus partiram para o vale vizinho. O Kwan passou por cima deles num salto só, bem na frente da lua, e foi cair no trevo perto da ponte, e devo dizer que estava magnífico.

@chapter Clover

en: Nobody saw me. But they all ran home and barred their doors, and now they’re more afraid than ever. What will they do on the night when it’s real?
pt: Ninguém me viu. Mas todos correram para casa e trancaram as portas, e agora têm mais medo do que nunca. O que vão fazer na noite em que for de verdade?

option 153 entry=15 order=3 next=16 raises=trust
title: Stand up together // Levantar junto com ele

@left Lily happy
@right Kwan
en: Kwan crawled out from under the bandstand, over the last of our clover, and stood up beside me. “This is Kwan,” I said. “He’s a hare. I’m a witch. The things on your stairs are my family’s fault, and they won’t hurt you; they’re yours.”
pt: O Kwan saiu de baixo do coreto, por cima do que sobrou dos nossos trevos, e ficou de pé do meu lado. “Este é o Kwan”, falei. “Ele é uma lebre. Eu sou uma bruxa. As coisas na escada de vocês são culpa da minha família e não vão machucar ninguém; elas são de vocês.”

@chapter Clover

en: There was a terrible silence. Somebody threw a turnip, and it cut my lip. Then the swimming teacher lowered her pitchfork and said, “Does this mean you’re shut on Thursday?”
pt: Houve um silêncio terrível. Alguém atirou um nabo, que cortou meu lábio. Aí a professora de natação baixou o forcado e perguntou: “Quer dizer que quinta vocês não abrem?”

en: About half of them went home without looking at us. The other half stayed, and asked what I meant, theirs. Is half enough?
pt: Metade foi embora sem olhar para a gente. A outra metade ficou e perguntou como assim, deles. Será que metade basta?
