entry 14 season=1 day=14 group=14 background=KitchenNight image=season1_entry14 sound=SadTheme
title: Fifty-Nine // Cinquenta e Nove
reminder: Gran has told the whole truth at last, and is waiting. // A vovó enfim contou toda a verdade, e está esperando.

@left Lily angry
@right Cordelia serious
en: I waited until Mum had gone up. Then I put the blue cup on the kitchen table, and the wooden moon beside it, and sat down.
pt: Esperei a mamãe subir. Aí pus a xícara azul na mesa da cozinha, a lua de madeira ao lado, e sentei.

en: Gran looked at them until the candle needed trimming. “He never could finish anything,” she said. “Except that.”
pt: A vovó ficou olhando até a vela pedir para ser aparada. “Ele nunca terminava nada”, disse. “A não ser aquilo.”

@left Lily serious
en: She told it without any expression. The night of the flood she was holding the river at the bridge, alone, because it hadn’t crossed her mind to wake anyone. The sluice had rusted. He was nearest, so she sent him. The wheel takes sixty turns.
pt: Contou tudo sem expressão nenhuma. Na noite da enchente, ela segurava o rio na ponte, sozinha, porque nem passou pela cabeça dela acordar alguém. A comporta tinha enferrujado. Ele era o mais próximo, então ela o mandou. A roda pede sessenta voltas.

en: “I held it for fifty-nine,” she said. “He did the last one under water.”
pt: “Eu segurei por cinquenta e nove”, disse. “A última ele deu debaixo d’água.”

@drawing sluice
en: Mum didn’t eat for nineteen days. On the twentieth Gran found her on the bridge, at night, looking down, and fetched the shears, and didn’t ask three times. She didn’t ask once. But then the neighbours kept saying how sorry they were, so she did the neighbours. Then the street. Then the newspaper, the photographs, the name on the bell. She dug up everything but the myrtle from the wedding bouquet, which had taken root by the back step and wouldn’t budge.
pt: A mamãe passou dezenove dias sem comer. No vigésimo, a vovó a encontrou na ponte, de noite, olhando para baixo, e foi buscar a tesoura, e não perguntou três vezes. Não perguntou nenhuma. Só que os vizinhos viviam dando os pêsames, então ela cortou os vizinhos. Depois a rua. Depois o jornal, as fotos, o nome na campainha. Arrancou tudo, menos a murta do buquê de casamento, que tinha pegado junto à porta dos fundos e não saía de jeito nenhum.

@chapter Myrtle
en: “And you kept going to the door at teatime. So I did you. It’s forbidden, with a child. I couldn’t put it through the gate, it was so small.” She nodded at the jewel on Cinnamon’s collar. “It has been kept warm.”
pt: “E você ia para a porta toda hora do chá. Então cortei você. Com criança é proibido. Não tive coragem de passá-la pelo portão, era tão pequena.” Ela apontou com o queixo a pedra na coleira do Cinnamon. “Ficou sempre no quentinho.”

@left Lily shock
en: A year and a day later, Dravus came up the path with Mum’s grief behind him. Mum was in the garden, singing. Gran went and bought a padlock, the biggest in the shop, and put it on the gate herself.
pt: Um ano e um dia depois, Dravus subiu a rua com a dor da mamãe atrás. A mamãe estava no jardim, cantando. A vovó saiu, comprou um cadeado, o maior da loja, e ela mesma o pôs no portão.

en: Cinnamon had stopped purring. He sat very upright on the table, with the jewel on his collar catching the candlelight.
pt: O Cinnamon tinha parado de ronronar. Estava sentado bem ereto na mesa, com a pedra da coleira brilhando à luz da vela.

en: I thought of the blue crêpe paper we put up every year, and the poppies, and how nobody was hurt.
pt: Pensei no papel crepom azul que a gente pendura todo ano, nas papoulas e em como ninguém se machucou.

@chapter Fairygrass3
en: The whole town tells that story once a year, with a brass band, and the middle of it has been cut out so neatly that nobody can feel the edges.
pt: A cidade inteira conta essa história uma vez por ano, com banda de música, e o meio dela foi cortado com tanto capricho que ninguém sente as beiradas.

en: I looked at the wall behind her. I’d never thought to. Her shadow goes up it and across the ceiling, whole.
pt: Olhei a parede atrás dela. Nunca tinha me ocorrido. A sombra dela sobe pela parede e atravessa o teto, inteira.

en: She’s the only one in Fairygrass who has never had so much as a trim. Not once, in seventy-two years.
pt: É a única em Fairygrass que nunca aparou nem as pontas. Nem uma vez, em setenta e dois anos.

en: Mine stops short of the ceiling, and there’s the notch by the heart. I had always thought that it was only the way I stand.
pt: A minha para antes do teto, e tem aquele corte perto do coração. Eu sempre achei que fosse só o meu jeito de ficar em pé.

en: Exterrir, the cut is called. It’s in the book, on a page that I had never been allowed to turn to: a crossed loop, like the shears, and a note underneath in Gran’s hand, very small and underlined twice.
pt: Exterrir, é o nome do corte. Está no livro, numa página que eu nunca tive permissão de abrir: um laço cruzado, feito a tesoura, e um bilhete embaixo na letra da vovó, bem miudinho e sublinhado duas vezes.

@chapter ExterrirRetrahix
en: Never for yourself. I hadn’t understood until tonight who the note was for.
pt: Nunca para si mesma. Até hoje à noite eu não tinha entendido para quem era o bilhete.

en: “Somebody had to remember that it was my fault,” she said, and folded her hands on the table, the way she does before a lesson.
pt: “Alguém tinha que lembrar que a culpa foi minha”, disse, e cruzou as mãos na mesa, como faz antes de uma lição.

en: “Well? You have a right to say it.” Then she waited, and didn’t look away. Neither did Cinnamon.
pt: “E então? Você tem o direito de falar.” E ficou esperando, sem desviar os olhos. O Cinnamon também.

option 141 entry=14 order=1 sets=gran:forgiven
title: “Fifty-nine is a lot, Gran.” // “Cinquenta e nove é muito, vó.”

@left Lily tired
en: “Nobody else could have held it for one,” I said. “The river wasn’t your fault. The padlock is.”
pt: “Ninguém mais teria segurado nem uma”, falei. “O rio não foi culpa sua. O cadeado é.”

en: She made a small noise, like a hinge. I went round the table. She’s all bones, it was like hugging a deckchair, and it went on for a long time.
pt: Ela fez um barulhinho de dobradiça. Dei a volta na mesa. Ela é só osso, foi como abraçar uma cadeira de praia, e durou muito tempo.

@clothes top/winter
en: Afterwards she fetched a jumper from a trunk under the stairs. It was his. Then she laid the shears on the table between us. “You could have yours back now,” she said. “If you want it.”
pt: Depois ela tirou um suéter de um baú debaixo da escada. Era dele. Então pôs a tesoura na mesa, entre nós. “Você pode ter a sua de volta agora”, disse. “Se quiser.”

option 143 under=141 order=1 next=15
title: “Not before Mum has hers.” // “Não antes da mamãe.”

@right Cordelia
en: “It wouldn’t be fair,” I said. “I’d be missing him at breakfast, and she’d be asking what was the matter.”
pt: “Não seria justo”, falei. “Eu ia sentir falta dele no café, e ela ia perguntar o que eu tinha.”

en: “I cannot open that gate, Lily. I saw her on the bridge. In five nights I mean to seal it for good, and I can’t do it without you.”
pt: “Não posso abrir aquele portão, Lily. Eu a vi na ponte. Daqui a cinco noites pretendo selá-lo para sempre, e sem você não consigo.”

en: What if she’s right about the bridge?
pt: E se ela tiver razão sobre a ponte?

option 144 under=141 order=2 next=15
title: “Just let me hold it.” // “Só me deixa segurar.”

en: Cinnamon climbed into my lap, and I closed my hand round the jewel. It’s only this: a door, and it’s teatime, and any minute now. That’s all. Any minute now, for twelve years.
pt: O Cinnamon subiu no meu colo, e fechei a mão em volta da pedra. É só isto: uma porta, hora do chá, e ele já vai chegar. Só isso. Ele já vai chegar, há doze anos.

en: I let go. “That was a child’s,” said Gran. “Think what your mother’s is. In five nights I mean to seal that gate for good, and I can’t do it without you.”
pt: Soltei. “Essa era de criança”, disse a vovó. “Imagine a da sua mãe. Daqui a cinco noites pretendo selar aquele portão para sempre, e sem você não consigo.”

en: What if she’s right?
pt: E se ela tiver razão?

option 142 entry=14 order=2 next=15 sets=gran:unforgiven
title: “The river only took him once.” // “O rio só levou meu pai uma vez.”

@left Lily angry
en: “You took him every day,” I said. “He saved four hundred houses, and we do it with crêpe paper and he isn’t even in it.”
pt: “A senhora, todo santo dia”, falei. “Ele salvou quatrocentas casas, a gente encena com papel crepom, e ele nem aparece.”

en: “Yes,” said Gran. She seemed almost rested, as though she’d been waiting for years for someone to get it right. “In five nights I mean to seal that gate for good. I can’t do it without you. Hate me, but think of the bridge.”
pt: “Sim”, disse a vovó. Parecia quase descansada, como se esperasse havia anos que alguém acertasse. “Daqui a cinco noites pretendo selar aquele portão para sempre. Sem você, não consigo. Pode me odiar, mas pense na ponte.”

@clothes top/winter
en: Later I found a man’s jumper folded outside my door. I’m wearing it. I am not thinking of the bridge. What if she’s right?
pt: Mais tarde achei um suéter de homem dobrado na minha porta. Estou com ele. Não estou pensando na ponte. E se ela tiver razão?
