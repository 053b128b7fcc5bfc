entry 7 season=1 day=7 group=7 background=StreetDay image=season1_entry7 sound=HappyTheme01
title: Aunt Vera // Tia Vera
reminder: Aunt Vera is offering a deal, and her engine is running. // A tia Vera propôs um trato, e o motor está ligado.

@left Lily shock
@right Vera
en: A motorbike came over the bridge this morning, about a foot higher than the bridge, and parked in the horse trough.
pt: Hoje de manhã uma moto passou pela ponte, uns dois palmos acima da ponte, e estacionou no bebedouro dos cavalos.

en: “You’re Lily,” said the rider, pushing up her goggles. “Last time I saw you, you were eating a candle. I’ve missed eleven birthdays, so here.” She threw me a pair of boots. They were full of foreign sweets.
pt: “Você é a Lily”, disse a motoqueira, levantando os óculos. “Da última vez que te vi, você estava comendo uma vela. Perdi onze aniversários, então toma.” E me jogou um par de botas. Estavam cheias de balas estrangeiras.

@left Lily happy
en: Aunt Vera mends weather for a living. She says she came because a dandelion seed flew into her mouth in the middle of a desert, and it said “Please,” and she would know that grudging tone anywhere.
pt: A tia Vera vive de consertar o tempo. Diz que veio porque uma semente de dente-de-leão entrou na boca dela no meio de um deserto e disse “Por favor”, e ela reconheceria aquela má vontade em qualquer lugar.

@scene Kitchen
@right Cordelia serious
en: Gran denies sending it. Lunch was like sitting between two cats. Only Mum was happy, passing potatoes and asking why on earth Vera had stayed away so long.
pt: A vovó nega ter mandado. O almoço foi como sentar entre dois gatos. Só a mamãe estava feliz, passando a batata e perguntando por que raios a Vera tinha sumido tanto tempo.

en: Vera put down her fork. “Because I came home for a funeral, Rosie, and nobody knew who had died. Because of Ivo.”
pt: A Vera pousou o garfo. “Porque eu voltei para um enterro, Rosinha, e ninguém sabia quem tinha morrido. Por causa do Ivo.”

@right Rose
@left Lily serious
en: Mum’s face did something I’ve never seen. It started towards an expression, like a foot feeling for a stair. Then it smoothed over. “More potatoes?” she said.
pt: O rosto da mamãe fez uma coisa que eu nunca tinha visto. Começou a ir na direção de uma expressão, feito pé procurando degrau. Depois alisou. “Mais batata?”, disse ela.

@scene StreetDay
@right Vera serious
en: I found Vera afterwards, kicking her bike. “It slides off her,” she said. “There’s nothing left for it to stick to. And don’t ask me, kid. Mother put a knot in my tongue; that one name is all I can get past it. But I could show you, if I had the ingredients.”
pt: Depois achei a Vera chutando a moto. “Escorrega dela”, disse. “Não sobrou onde grudar. E nem me pergunte, menina. A mamãe deu um nó na minha língua; esse nome é tudo o que passa. Mas eu podia te mostrar, se tivesse os ingredientes.”

@clothes shoes/highboots
en: She looked me over. “You’ve been finding things. I know that face, it used to be mine. What have you got?”
pt: Ela me mediu de cima a baixo. “Você andou achando coisas. Conheço essa cara, já foi minha. O que você tem aí?”

en: I’ve known her for five hours, and I’m standing in her boots. She’s marvellous. She is also someone who leaves.
pt: Faz cinco horas que conheço a Vera, e já estou nas botas dela. Ela é maravilhosa. E é também alguém que vai embora.

en: They are a size too big. I have stuffed the toes with socks, and they squeak on every stair, so nobody in this house will ever be surprised by me again.
pt: São um número maior que o meu. Enchi as pontas de meias, e elas chiam em cada degrau, então ninguém nesta casa vai ser pego de surpresa por mim nunca mais.

en: Before we went in, she took a dandelion seed out of her jacket, pressed flat between two pages of a road map of somewhere very hot: the one that had flown into her mouth in the desert. “That’s your gran’s writing,” she said, holding it up to the light. “I’d know it anywhere. She never could say please to my face.”
pt: Antes de entrarmos, ela tirou da jaqueta uma semente de dente-de-leão, prensada entre duas páginas de um mapa rodoviário de algum lugar muito quente: a que tinha voado para a boca dela no deserto. “Essa é a letra da sua avó”, disse, erguendo a semente contra a luz. “Eu reconheço em qualquer lugar. Ela nunca soube dizer por favor na minha cara.”

@chapter Dandelion
en: Then she folded the map away and looked at me, waiting.
pt: Depois guardou o mapa e ficou me olhando, esperando.

option 71 entry=7 order=1 next=8 raises=trust
title: Show her the blue cup // Mostrar a xícara azul

@right Vera
en: I fetched it from the sock drawer. Vera held it as though it were a bird. She tried to say something, and the knot caught it, so she just turned the handle to the left and nodded for a while. Vera, as in aloe vera: all prickles, and pure jelly underneath.
pt: Fui buscar na gaveta de meias. A Vera segurou a xícara como se fosse um passarinho. Tentou dizer alguma coisa, o nó não deixou, então só virou a asa para a esquerda e ficou balançando a cabeça. Vera, de aloe vera, a babosa: toda espinho, e por baixo é pura geleia.

@chapter Aloe
en: “Right,” she said, wiping her goggles on the inside. “I’m staying. Four days for the jasmine to open. Meanwhile, go and read the papers. Twelve years ago, October.”
pt: “Certo”, disse, enxugando os óculos pelo lado de dentro. “Eu fico. Quatro dias até o jasmim abrir. Enquanto isso, vá ler jornal. Outubro, doze anos atrás.”

en: Ivo. I keep saying it. Why does my mouth know how?
pt: Ivo. Não paro de repetir. Por que a minha boca já sabe como é?

option 72 entry=7 order=2 next=8
title: “Will you still be here Friday?” // “Você ainda vai estar aqui sexta?”

@left Lily angry
en: “You knew something was wrong with Mum,” I said, “and you went off and mended clouds. No wonder they named you after the aloe: all prickles. I’ll keep my things to myself, thanks.”
pt: “Você sabia que tinha algo errado com a mamãe”, falei, “e foi embora consertar nuvem. Não é à toa que você tem nome de babosa: só espinho. Prefiro guardar as minhas coisas, obrigada.”

@chapter Aloe
en: I thought she’d shout. Instead she took the key out of the bike and dropped it down the drain. “Fair,” she said. “Four days for the jasmine to open. Meanwhile, go and read the papers. Twelve years ago, October.”
pt: Achei que ela fosse gritar. Em vez disso, tirou a chave da moto e a jogou no bueiro. “Justo”, disse. “Quatro dias até o jasmim abrir. Enquanto isso, vá ler jornal. Outubro, doze anos atrás.”

en: Ivo. I keep saying it. Why does my mouth know how?
pt: Ivo. Não paro de repetir. Por que a minha boca já sabe como é?
