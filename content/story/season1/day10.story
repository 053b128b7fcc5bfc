entry 10 season=1 day=10 group=10 background=StreetDay image=season1_entry10 sound=SadTheme when=rufus:returned
title: Forty-Six Years // Quarenta e Seis Anos
reminder: Mr Rufus is all alone in that house. Who should know? // O professor Rufus está sozinho naquela casa. Quem deveria saber?

@left Lily tired
@right Cordelia serious
en: Mr Rufus didn’t come to school. Gran didn’t shout, either. She only said, “Go and look at what you did,” and handed me a can of soup.
pt: O professor Rufus não foi à escola. A vovó também não gritou. Só disse “Vá ver o que você fez” e me entregou uma marmita de sopa.

@right Rufus serious
en: He was on his front step in yesterday’s shirt. He hadn’t slept. He’d been through the house all night, he said, finding her. Her glasses in the bread bin. Half a crossword. For nine days he had been walking past it all and thinking what an untidy man he must be.
pt: Ele estava no degrau da frente, com a camisa de ontem. Não tinha dormido. Passou a noite andando pela casa, disse, encontrando a mulher. Os óculos dela na cesta de pão. Meia palavra cruzada. Por nove dias ele tinha passado por tudo aquilo pensando que devia ser um homem muito bagunceiro.

en: “It was too soon,” he said. “I shan’t pretend otherwise. It is like swallowing a drawer of knives. Another year might have blunted them, and I believe that I am very angry with you.”
pt: “Foi cedo demais”, disse. “Não vou fingir que não. É como engolir uma gaveta de facas. Mais um ano talvez as deixasse cegas, e creio que estou muito zangado com a senhorita.”

en: I said I could ask Gran to do it again.
pt: Falei que podia pedir à vovó para cortar de novo.

en: “Don’t you dare,” said Mr Rufus.
pt: “Nem se atreva”, disse o professor Rufus.

en: Her carnations were dying in the window box, so we watered them. He told me that she cheated at cards, and sang flat, and once bit a tax inspector. He cried the entire time, and twice he laughed, and it didn’t stop the crying; they just went along side by side. He broke off a flower and stuck it in my hair.
pt: Os cravos dela estavam morrendo na floreira, então regamos. Ele me contou que ela roubava no baralho, cantava desafinado e uma vez mordeu um fiscal. Chorou o tempo todo, e riu duas vezes, e o riso não parou o choro; os dois foram andando lado a lado. Ele quebrou uma flor e a espetou no meu cabelo.

@left Lily serious
en: People kept passing on the other side of the street. They weren’t being cruel. They looked at him the way you’d look at a man on fire, in a town that had never heard of water. Nobody here has seen anyone grieve for twelve years. They’ve forgotten what you do.
pt: As pessoas passavam pela outra calçada. Não era maldade. Olhavam para ele como se olha um homem pegando fogo, numa cidade que nunca ouviu falar de água. Faz doze anos que ninguém aqui vê alguém de luto. Esqueceram o que se faz.

en: The postman actually put the letters down on the pavement and pushed them across with his foot. Then he stood there, hating himself.
pt: O carteiro chegou a pôr as cartas na calçada e empurrar com o pé. Depois ficou ali parado, com ódio de si mesmo.

@clothes hat/flower
en: It was getting dark, and I had to go, with his carnation still in my hair, and he hadn’t touched the soup.
pt: Estava escurecendo, eu precisava ir, ainda com o cravo dele no cabelo, e ele nem tinha tocado na sopa.

option 101 entry=10 order=1 next=11 raises=trust
title: Knock on the neighbours’ doors // Bater na porta dos vizinhos

@right Kwan
en: I did the whole street. I said, “Mr Rufus is sad and it’s partly my fault and I can’t manage him alone.” Most of them asked what they were supposed to say. I said I didn’t think it mattered. I still had her carnation in my hair, and I think that helped.
pt: Fiz a rua inteira. Dizia: “O professor Rufus está triste, a culpa é meio minha e eu não dou conta sozinha.” Quase todos perguntaram o que deviam falar. Eu disse que achava que tanto fazia. Eu ainda estava com o cravo dela no cabelo, e acho que isso ajudou.

@chapter Carnation

en: Three came. Then Kwan, with dumplings and a woolly hat. When I looked back from the corner, somebody had found the cards and somebody was cheating.
pt: Vieram três. Depois o Kwan, com bolinhos e um gorro de lã. Quando olhei da esquina, alguém tinha achado o baralho e alguém estava roubando.

en: That was one grief, and it took five people. How many would four hundred take?
pt: Foi uma dor só, e precisou de cinco pessoas. De quantas precisariam quatrocentas?

option 102 entry=10 order=2 next=11
title: Stay. I did this; it’s my job. // Ficar. Fui eu; é comigo.

@scene StreetNight
@left Lily tired
en: He wouldn’t want the whole street gaping at him. I put her carnations in a milk bottle on the table, heated the soup, and stayed until he had eaten it, and then until he slept, which was at four. I seem to be good at it. I know when to say nothing, as if somebody had once shown me.
pt: Ele não ia querer a rua inteira de boca aberta. Pus os cravos dela numa garrafa de leite em cima da mesa, esquentei a sopa, fiquei até ele comer e depois até ele dormir, o que foi às quatro. Parece que levo jeito. Sei a hora de ficar calada, como se alguém um dia tivesse me ensinado.

@chapter Carnation

en: I walked home so tired that the lamp posts had haloes. That was one grief, and it took everything I had. There are four hundred more. Could one person do it?
pt: Voltei tão cansada que os postes tinham auréola. Foi uma dor só, e levou tudo o que eu tinha. Faltam mais de quatrocentas. Será que uma pessoa dá conta?

entry 110 season=1 day=10 group=10 background=School image=season1_entry10 sound=HappyTheme01 when=rufus:banished
title: A Good Clear-Out // Uma Boa Faxina
reminder: Marta’s whole life is on a table, going cheap. // A vida inteira da Marta está numa mesa, a preço de banana.

@left Lily
@right Rufus
en: Mr Rufus was in splendid form today. He has joined a rambling club. He has put on weight. Gran was right, and I was glad I’d listened.
pt: O professor Rufus estava em grande forma hoje. Entrou para um clube de caminhada. Até engordou. A vovó tinha razão, e fiquei contente de ter obedecido.

en: After the last lesson he asked for a volunteer to carry some boxes. “The previous tenant seems to have left a lot of rubbish in my house,” he said. “I’m having a sale.”
pt: Depois da última aula, ele pediu um voluntário para carregar umas caixas. “Parece que a inquilina anterior deixou um monte de tralha na minha casa”, disse. “Vou fazer um bazar.”

@scene StreetDay
@left Lily serious
en: We set it out on a table by his gate. Reading glasses. A pack of cards with five aces. Forty-six diaries, all in the same round writing, at a penny each. A box of letters that he had glanced into and thought rather soppy, though the fellow could certainly spell.
pt: Arrumamos tudo numa mesa junto ao portão. Óculos de leitura. Um baralho com cinco ases. Quarenta e seis agendas, todas com a mesma letra redonda, a um centavo cada. Uma caixa de cartas que ele folheou e achou meio melosas, embora o sujeito escrevesse muito bem.

en: People came and turned things over. Some of them had been at her funeral. They looked at him, and at the glasses, and then they did what people do in Fairygrass, and said what a lovely day it was.
pt: As pessoas vinham e reviravam as coisas. Algumas tinham ido ao enterro. Olhavam para ele, para os óculos, e então faziam o que se faz em Fairygrass: comentavam que dia lindo estava fazendo.

en: He wasn’t unhappy. I keep having to write that down. He whistled as he did the price tags.
pt: Ele não estava infeliz. Preciso ficar repetindo isso. Assobiava enquanto fazia as etiquetas.

@right Rufus serious
en: The only thing that bothered him was the window box. “Every morning I come out here, pick a carnation and stand holding it,” he said. “With my chin up, like this. As though I were waiting for somebody to do something. Isn’t that absurd? I think I shall have them out, and put in gravel.” He gave me that morning’s, for my hair.
pt: A única coisa que o incomodava era a floreira. “Toda manhã eu venho aqui, colho um cravo e fico parado segurando”, disse. “De queixo erguido, assim. Como se esperasse alguém fazer alguma coisa. Não é absurdo? Acho que vou arrancar tudo e pôr pedrisco.” Ele me deu o daquela manhã, para o cabelo.

en: If his grief came home in a year, as it’s meant to, there would at least be a house for it to come home to. But it isn’t coming. Nobody else in the world knew her so well, and I marched all that up the lane with a torch.
pt: Se a dor dele voltasse daqui a um ano, como deveria, ao menos teria uma casa para onde voltar. Mas não vai voltar. Ninguém no mundo a conhecia tão bem, e eu toquei tudo isso rua acima com uma lanterna.

@clothes hat/flower
en: A man was picking over the letters. He wanted them for lighting his stove. I had eleven pence and a carnation.
pt: Um homem remexia as cartas. Queria para acender o fogão. Eu tinha onze centavos e um cravo.

option 106 entry=110 order=1 next=11 raises=trust
title: Beg my friends for help // Pedir socorro aos amigos

@left Lily happy
@right Kwan
en: I ran to the Moon Hare and said that I’d made a mistake and needed money and couldn’t explain. Kwan emptied the tip jar. Jess brought the newspaper’s entire budget. Even Erik had a coin, a black one.
pt: Corri até o Lebre da Lua e disse que tinha feito besteira, precisava de dinheiro e não podia explicar. O Kwan esvaziou o pote de gorjetas. A Jess trouxe o orçamento inteiro do jornal. Até o Erik tinha uma moeda, preta.

en: We bought the lot, and the window box, carnations and all. Marta is now stored in four bedrooms, until called for.
pt: Compramos tudo, até a floreira, com cravos e tudo. A Marta agora está guardada em quatro quartos, até alguém vir buscar.

@chapter Carnation

en: Walking home, I thought: somebody once cleared out our house too. Where did she put it all?
pt: Na volta, pensei: um dia alguém também fez faxina lá em casa. Onde será que ela pôs tudo?

option 107 entry=110 order=2 next=11
title: Grab the letters and run // Agarrar as cartas e correr

@left Lily tired
@right none
en: I put down my eleven pence, took the box out of the man’s hands and ran, with the carnation falling out of my hair. It was my mistake, and I didn’t see why anyone else should know about it.
pt: Larguei meus onze centavos, tirei a caixa da mão do homem e corri, com o cravo caindo do cabelo. O erro era meu, e não vi por que mais alguém precisava saber.

@chapter Carnation

en: The rest was gone by teatime. But I have the letters under my bed, and I’ve only read one. It ends, “I would know you anywhere.”
pt: O resto foi vendido até o fim da tarde. Mas as cartas estão debaixo da minha cama, e só li uma. Termina assim: “Eu reconheceria você em qualquer lugar.”

en: Somebody once cleared out our house too. Where did she put it all?
pt: Um dia alguém também fez faxina lá em casa. Onde será que ela pôs tudo?
