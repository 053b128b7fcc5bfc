entry 12 season=1 day=12 group=12 background=School image=season1_entry12 sound=ThrillerTheme
title: Cousins // Primos
reminder: There’s a door under the bridge, and a lock on the door. // Há uma porta debaixo da ponte, e um cadeado na porta.

@left Lily angry
@right Erik serious
en: I cornered Erik by the coat pegs and lifted up his fringe, and then the hair on either side. They stick out like the handles on a sugar bowl.
pt: Encurralei o Erik junto aos cabides e levantei a franja dele, depois o cabelo dos lados. São de abano, como asas de açucareiro.

en: “You might have said,” I told him.
pt: “Você podia ter dito”, falei.

@right Erik
@left Lily
en: “I did say. I said you’d got the ears.” <<kwan|mist=He has been sure ever since the mist.|default=He has been sure ever since the soup.>> Ivo Umbrae was his uncle. I’m half Glowseed and half Umbrae, the only one there has ever been, and I have a cousin. Jess, who had decided that we were in love and written half an article, is taking it badly.
pt: “Eu disse. Disse que você tinha as orelhas.” <<kwan|mist=Ele tem certeza desde a névoa.|default=Ele tem certeza desde a sopa.>> Ivo Umbrae era tio dele. Sou metade Glowseed, metade Umbrae, a única que já existiu, e tenho um primo. A Jess, que tinha decidido que estávamos apaixonados e já escrevera meia reportagem, está inconsolável.

en: He was four when it happened. The shears don’t work on carriers, so his family had to go on remembering in a town where everybody said “Who?” They moved away. His mother moved further. His father has polished my father’s boots every night for twelve years, and Erik does the cooking.
pt: Ele tinha quatro anos quando aconteceu. A tesoura não funciona em portador, então a família dele teve que continuar lembrando numa cidade onde todos diziam “Quem?”. Eles se mudaram. A mãe dele se mudou para mais longe ainda. O pai engraxa as botas do meu pai toda noite há doze anos, e quem cozinha é o Erik.

en: “He used to pull coins out of my nose,” said Erik. “That’s all I’ve got. You can have half.”
pt: “Ele tirava moeda do meu nariz”, disse o Erik. “É tudo o que eu tenho. Pode ficar com metade.”

@scene StreetNight
@right Dravus serious
@left Lily serious
en: After dark he lent me a hooded thing of his mother’s and took me down the steps under the bridge. Dravus was waiting by a low door that I’d always taken for a drain.
pt: Quando escureceu, ele me emprestou uma roupa de capuz que era da mãe e me levou pela escada debaixo da ponte. Dravus esperava junto a uma portinha que eu sempre achei que fosse um bueiro.

@drawing key
@chapter Umbrae
en: “The carriers’ door,” he said. “Only the living can use it. This was your father’s key, so it is yours. You’ll notice that it is no use, since your grandmother has added a padlock, and made it proof against every Umbrae.” He sketched three slashes in the air. “Secrum. It breaks locks. I doubt that she thought to make it proof against half of one.”
pt: “A porta dos portadores”, disse. “Só os vivos passam. Esta chave era do seu pai, portanto é sua. Você vai notar que não serve para nada, já que sua avó pôs um cadeado à prova de qualquer Umbrae.” Ele riscou três golpes no ar. “Secrum. Quebra trancas. Duvido que ela tenha pensado em fazê-lo à prova de meia Umbrae.”

en: The key was warm from Dravus’s pocket, and heavier than it looked. I held it in my fist and thought of my father holding it, on these same steps.
pt: A chave estava quente do bolso de Dravus, e pesava mais do que parecia. Fechei a mão em volta dela e pensei no meu pai segurando ela, nesses mesmos degraus.

en: The hooded thing was dark green and soft with wear, and it smelled of woodsmoke, and it fitted me as if it had been waiting for somebody my size. Erik said that it suited me, and went red.
pt: A roupa de capuz era verde-escura, macia de tanto uso, tinha cheiro de fumaça de lenha e me serviu direitinho, como se estivesse esperando alguém do meu tamanho. O Erik disse que tinha ficado bem em mim e ficou vermelho.

@clothes top/dresshood
en: I pulled the hood up and asked what was in there that I needed to see.
pt: Puxei o capuz e perguntei o que havia lá dentro que eu precisasse ver.

en: “Your mother,” he said. “The rest of her.”
pt: “Sua mãe”, disse ele. “O resto dela.”

option 121 entry=12 order=1 next=13 spell=Secrum
title: Break it. Nobody need know. // Quebrar. Ninguém precisa saber.

@left Lily shock
@right Dravus
en: Three strokes. The padlock went to gravel, with a noise I felt in my back teeth. It was lovely. I hadn’t known how much I wanted to break something of hers.
pt: Três golpes. O cadeado virou cascalho, com um barulho que senti nos dentes do fundo. Foi uma delícia. Eu não sabia o quanto queria quebrar alguma coisa dela.

@chapter SecrumEsmagatus

en: “There,” said Dravus softly, and I didn’t like how pleased he was. “Tomorrow at dusk. Tell no one.”
pt: “Pronto”, disse Dravus, baixinho, e não gostei nada daquela cara de satisfeito. “Amanhã, ao entardecer. Não conte a ninguém.”

en: I’ve got a headache, and for an hour afterwards, when Cinnamon spoke, all I heard was miaow. What would a bigger lock cost?
pt: Estou com dor de cabeça e, por uma hora, quando o Cinnamon falava, eu só ouvia miau. Quanto custaria uma tranca maior?

option 122 entry=12 order=2 next=13 raises=trust
title: Fetch Vera first // Chamar a Vera primeiro

@right Vera
en: “I’m not going through a hole under a bridge without telling somebody,” I said. Dravus said that I sounded like my mother. I said good.
pt: “Não vou entrar num buraco debaixo da ponte sem avisar ninguém”, falei. Dravus disse que eu parecia a minha mãe. Eu disse que ótimo.

en: Vera had the padlock off with a hairpin in nine seconds. “Never use Secrum if you can help it,” she said. “It’s paid for out of your own magic, and a big enough lock takes the lot.” Then, to him: “Tomorrow at dusk. If she isn’t out in an hour, I’m coming in on the bike.”
pt: A Vera abriu o cadeado com um grampo em nove segundos. “Nunca use o Secrum se puder evitar”, disse. “Quem paga é a sua magia, e tranca grande leva tudo.” E para ele: “Amanhã, ao entardecer. Se ela não sair em uma hora, eu entro de moto.”

@chapter SecrumEsmagatus

en: Why hadn’t he mentioned the price?
pt: Por que ele não tinha falado do preço?
