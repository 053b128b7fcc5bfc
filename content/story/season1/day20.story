entry 20 season=1 day=20 group=20 background=Kitchen image=season1_entry20 sound=MainTheme when=ending:together
title: Homecomings // Regressos
reminder: There’s one small shadow left to bring home. // Falta levar para casa uma sombra pequenina.

@left Lily tired
@right Rose serious
en: It took until sunrise. Every one of them went down the hill with a neighbour on either side, and somebody going on ahead to put the kettle on.
pt: Levou até o sol nascer. Cada uma desceu a ladeira com um vizinho de cada lado e alguém na frente para pôr a chaleira no fogo.

en: Thirty people said not yet, and we wrote down when to come back. <<rufus|returned=Mr Rufus went from door to door all night, being the only expert we had.|default=Mr Rufus’s has most of its year still to do. He has asked us to keep the letters, and not to let him near any gravel.>> The baker has made a plum cake. The whole town sounds like a ward, and smells wonderful.
pt: Trinta pessoas disseram ainda não, e anotamos quando voltar. <<rufus|returned=O professor Rufus foi de porta em porta a noite toda, por ser o único especialista disponível.|default=A do professor Rufus ainda tem quase o ano inteiro pela frente. Ele pediu que guardássemos as cartas e não o deixássemos chegar perto de pedrisco.>> A padeira fez bolo de ameixa. A cidade inteira soa como uma enfermaria e cheira maravilhosamente.

en: I took Mum’s myself. I knocked once on our own kitchen door, and said his name, and then mine.
pt: A da mamãe eu mesma levei. Bati uma vez na porta da nossa cozinha, disse o nome dele e depois o meu.

en: I won’t write down the next part. It’s hers. But Vera had one arm and Dravus had the other, and nobody fetched any shears, and about seven o’clock she said, in a voice I had only heard in a bottle, “He owed me four pounds.” Then she asked to be taken to see the bridge, and we all went, and she crossed it.
pt: A parte seguinte eu não vou escrever. É dela. Mas a Vera segurava um braço e Dravus o outro, ninguém foi buscar tesoura nenhuma, e lá pelas sete ela disse, com uma voz que eu só tinha ouvido dentro de um frasco: “Ele me devia vinte pratas.” Depois pediu para ver a ponte, fomos todos, e ela atravessou.

@scene Garden
@right Cordelia
@left Lily happy
en: She hasn’t forgiven Gran. She says she expects to, and that Gran is not to rush her. Gran has retired, and given me a hat with leaves on. The gate stays, without a padlock: Erik will carry, I will cut, and I mean to get through a great many kettles first.
pt: Ela não perdoou a vovó. Diz que pretende, e que a vovó não a apresse. A vovó se aposentou e me deu um chapéu de folhas. O portão fica, sem cadeado: o Erik carrega, eu corto, e pretendo gastar muitas chaleiras antes.

en: This evening something gold went past the window, and then another. They’re rising from all over town, hundreds of them, a kind of butterfly I’ve never seen. Nobody has bothered to fix the street lamps.
pt: Hoje à tardinha uma coisa dourada passou pela janela, depois outra. Sobem da cidade inteira, às centenas, um tipo de borboleta que eu nunca tinha visto. Ninguém se deu ao trabalho de consertar os postes.

@sprite butterfly
@clothes hat/witchnature
en: “That’s four hundred and twelve accounted for,” said Cinnamon, and lifted his chin so that the jewel swung. “And one over. It’s been no trouble. But I think it would like to get down.”
pt: “São quatrocentas e doze encaminhadas”, disse o Cinnamon, e ergueu o queixo, fazendo a pedra balançar. “E sobra uma. Não me deu trabalho. Mas acho que ela quer descer.”

option 201 entry=20 order=1
title: Ask Mum to bring it to me // Pedir que a mamãe traga até mim

@scene KitchenNight
@right Rose
en: I went inside and shut the door. Mum knocked once. “Ivo,” she said, “and Mum.” She was holding the hand of someone very small. In her other hand was a white lily from the garden, for the table.
pt: Entrei e fechei a porta. A mamãe bateu uma vez. “Ivo”, disse, “e mamãe.” Vinha de mão dada com alguém muito pequena. Na outra mão trazia um lírio branco do jardim, para a mesa.

@chapter Lily

en: Oh, I thought. Oh, he isn’t coming. And then, right behind it, all in one piece: biscuits, and ears, and being so high up.
pt: Ah, pensei. Ah, ele não vai chegar. E logo atrás, tudo numa peça só: biscoito, orelhas, e estar lá no alto.

en: She stayed until the kettle had boiled twice. There are four cups on the dresser now. We use the blue one for whoever calls.
pt: Ela ficou até a chaleira ferver duas vezes. Agora há quatro xícaras no armário. A azul é de quem vier nos visitar.

option 202 entry=20 order=2
title: Open it on the bridge, with all // Abrir na ponte, com todo mundo

@scene StreetNight
@right Dravus
en: They were putting his name on the sluice anyway, and half the town had come. I undid the collar. She climbed out, three years old, and looked round for the tallest person there. Somebody had tied white lilies to the sluice wheel.
pt: Já iam mesmo pôr o nome dele na comporta, e meia cidade tinha vindo. Abri a coleira. Ela saiu, com três anos, e procurou a pessoa mais alta dali. Alguém tinha amarrado lírios brancos na roda da comporta.

@chapter Lily

en: Dravus bent down and put her on his shoulders, and from there she stepped into me. I howled. Then somebody asked if it was true about the trifle, and everyone began telling me at once.
pt: Dravus se abaixou e a pôs nos ombros, e dali ela passou para mim. Chorei de uivar. Aí alguém perguntou se era verdade a história do pavê, e todos começaram a me contar ao mesmo tempo.

en: My father was called Ivo Umbrae. He was so funny. Everybody knows.
pt: Meu pai se chamava Ivo Umbrae. Ele era tão engraçado. Todo mundo sabe.

entry 120 season=1 day=20 group=20 background=StreetDay image=season1_entry20 sound=SadTheme when=ending:sealed
title: The Happiest Town // A Cidade Mais Feliz
reminder: The shears are Lily’s now. There is one thing left to decide. // A tesoura agora é da Lily. Falta decidir uma coisa.

@left Lily tired
@right Rufus
en: It’s a beautiful day. Everybody slept well. They are all saying what a good eclipse it was, and that the council should have another.
pt: O dia está lindo. Todo mundo dormiu bem. Só se fala de como o eclipse foi bom, e de que a prefeitura devia fazer outro.

en: The seal drew back every stray, and with them went everything that anyone had heard or read. <<rufus|returned=Only Mr Rufus kept his, having taken it in. He walks about among the smiles like a man from another country, and he raised his hat to me.|default=Mr Rufus has put in his gravel. He says it’s a great saving of time.>> Jess has a notebook full of measurements and thinks that it must have been for a sundial.
pt: O selo puxou de volta todas as fugitivas, e com elas foi tudo o que alguém tinha lido ou ouvido. <<rufus|returned=Só o professor Rufus ficou com a dele, porque já tinha aceitado de volta. Anda no meio dos sorrisos como um estrangeiro, e tirou o chapéu para mim.|default=O professor Rufus pôs o pedrisco. Diz que poupa um tempo enorme.>> A Jess tem um caderno cheio de medidas e acha que deviam ser para um relógio de sol.

@right Erik serious
en: The Umbrae left on the early bus. Dravus didn’t look at me. Erik did, and said, “I might have done the same, if it was my mum,” and gave me an address. The old woman with the basket wasn’t with him. There will be no more plum cake.
pt: Os Umbrae partiram no primeiro ônibus. Dravus não olhou para mim. O Erik olhou, disse “Talvez eu fizesse igual, se fosse a minha mãe” e me deu um endereço. A velhinha da cesta não estava com ele. Não vai mais haver bolo de ameixa.

@scene Kitchen
@right Rose
en: Mum is alive. I want that on the page, in ink. She is alive and humming, and she’ll never stand on that bridge, and she will be ninety. This morning she found an old exercise book full of nonsense and used it to light the range. She says that my Warden’s hat is very becoming.
pt: A mamãe está viva. Quero isso no papel, a tinta. Está viva, cantarolando, nunca vai parar naquela ponte e vai chegar aos noventa. Hoje cedo achou um caderno velho cheio de bobagens e o usou para acender o fogão. Diz que o chapéu de Guardiã me cai muito bem.

@scene GardenNight
@right Cordelia serious
en: The gate is a sheet of silver now, with one slot in it, like a letter box. It only goes one way.
pt: O portão agora é uma chapa de prata com uma fenda, como caixa de correio. Só tem ida.

en: Gran and I sat in front of it this evening, and she straightened my hat, the way she used to straighten her own. She didn’t say I had done right; I don’t think she is so sure, now that she’s seen someone else do it.
pt: Eu e a vovó nos sentamos diante dele à noitinha, e ela ajeitou o meu chapéu, do jeito que ajeitava o dela. Ela não disse que eu fiz bem; acho que já não tem tanta certeza, agora que viu outra pessoa fazer.

@clothes hat/witchnature
en: “I have one cut left in me,” she said. “You needn’t carry this, Lily. You could go in to supper and be fifteen.”
pt: “Ainda me resta um corte”, disse. “Você não precisa carregar isso, Lily. Pode entrar para jantar e ter quinze anos.”

en: She asked me once. She asked me twice.
pt: Ela perguntou uma vez. Perguntou duas.

option 203 entry=120 order=1
title: “No. Somebody has to know.” // “Não. Alguém tem que saber.”

@scene KitchenNight
@right none
@left Lily serious
en: I undid Cinnamon’s collar, and took my own small grief back as well. My shadow goes right up the wall now, like hers. The white lilies by the gate opened this morning, as if they had been waiting.
pt: Abri a coleira do Cinnamon e peguei de volta também a minha dorzinha. Minha sombra agora sobe pela parede inteira, como a dela. Os lírios brancos junto ao portão abriram hoje de manhã, como se estivessem esperando.

@chapter Lily

en: Nobody comes under the garden door any more. So at two in the morning I go down, and reach behind the jelly moulds, and turn the handle to the left. Three sugars. Cinnamon sits up with me.
pt: Ninguém mais passa por baixo da porta do jardim. Então, às duas da manhã, eu desço, procuro atrás das formas de pudim e viro a asa para a esquerda. Três colheres. O Cinnamon me faz companhia.

en: One day I may have a granddaughter. I’ve decided to plant another pear tree, quite close to the gate.
pt: Um dia talvez eu tenha uma neta. Resolvi plantar outra pereira, bem perto do portão.

option 204 entry=120 order=2
title: Nod for the third time // Fazer que sim pela terceira vez

@scene Garden
@right none
@left Lily happy
en: What a lovely morning! I found this diary on the bench, with a lot of pages stuck together. I must have got jam on it. There’s a pressed white lily in it too, which is odd, since I don’t remember picking one.
pt: Que manhã linda! Achei este diário no banco, com um monte de páginas grudadas. Devo ter derrubado geleia. Tem também um lírio branco prensado aqui dentro, o que é estranho, porque não me lembro de ter colhido nenhum.

@chapter Lily

en: There’s a chipped old cup in my sock drawer, goodness knows why. I was going to throw it out, but Cinnamon has got into the drawer and won’t be moved. He keeps looking at me.
pt: Tem uma xícara velha e lascada na minha gaveta de meias, sabe-se lá por quê. Ia jogar fora, mas o Cinnamon entrou na gaveta e não sai. Fica me olhando.

en: “Steam,” he says. “It works on envelopes. When you’re ready.” I can’t think what he means. I might put the kettle on, though.
pt: “Vapor”, diz ele. “Funciona com envelope. Quando você puder.” Não faço ideia do que ele quer dizer. Mas acho que vou pôr a chaleira no fogo.

entry 220 season=1 day=20 group=20 background=StreetDay image=season1_entry20 sound=SadTheme when=ending:broken
title: An Ordinary Town // Uma Cidade Qualquer
reminder: The magic is gone. Cinnamon seems to want something. // A magia acabou. O Cinnamon parece querer alguma coisa.

@left Lily tired
@right Vera serious
en: Nobody opened a shop today. Four hundred griefs came home in one minute, with no one to knock first, and I won’t pretend that it was beautiful.
pt: Ninguém abriu loja hoje. Quatrocentas dores voltaram para casa no mesmo minuto, sem ninguém para bater antes, e não vou fingir que foi bonito.

en: The doctor hasn’t been to bed. Two families are leaving. A woman I’ve known all my life crossed the square to tell me that she had been happy, and that I’d had no right, and I said that I knew. But about noon people started coming out and sitting on their steps, since it was worse indoors. And then, as the steps were so close together, on each other’s.
pt: O médico não dormiu. Duas famílias vão embora. Uma mulher que conheço desde que nasci atravessou a praça para me dizer que era feliz e que eu não tinha o direito, e eu disse que sabia. Mas lá pelo meio-dia as pessoas começaram a sair e sentar nos degraus, porque dentro de casa era pior. E depois, como os degraus são tão próximos, nos degraus umas das outras.

en: Somebody has crossed out “happiest” on the sign by the bridge. It just says Fairygrass, the town in the hills. Underneath, in chalk, in a lot of different writing, it says IVO.
pt: Alguém riscou “mais feliz” na placa da ponte. Ficou só Fairygrass, a cidade da serra. Embaixo, a giz, em muitas letras diferentes, está escrito IVO.

@scene Kitchen
@right Rose serious
en: Mum screamed for an hour. Then she threw every plate we own at the wall next to Gran, and Gran stood and handed them to her. She is asleep now, in the scarf, with Vera across the doorway. She looks ten years older and like somebody. Before she dropped off she took hold of my ears and said, “Oh, there you are.”
pt: A mamãe gritou por uma hora. Depois atirou todos os nossos pratos na parede, ao lado da vovó, e a vovó ficou ali passando os pratos para ela. Agora dorme, de cachecol, com a Vera atravessada na porta. Parece dez anos mais velha, e parece alguém. Antes de apagar, segurou minhas orelhas e disse: “Ah, você está aí.”

@scene Garden
@right none
en: The shears have rusted through. There’s a gap in the garden wall, and behind it, nettles. I tried Protectio on an egg, and then I ate the egg. The Warden’s hat turns out to be quite good for keeping the sun off.
pt: A tesoura enferrujou de vez. Há um vão no muro do jardim e, atrás dele, urtiga. Tentei o Protectio num ovo, e depois comi o ovo. O chapéu de Guardiã até que é bom para proteger do sol.

en: The jewel cracked with the gate, so I have mine back too. I miss my father. It’s a strange thing to be proud of. And I keep turning round to say something to the cat.
pt: A pedra rachou junto com o portão, então também tenho a minha de volta. Sinto falta do meu pai. É estranho ter orgulho disso. E toda hora me viro para comentar alguma coisa com o gato.

@sprite cat
@clothes hat/witchnature
en: He’s free of his promise at last, and he knew him best of all, and he has been sitting on this diary all afternoon, looking at me.
pt: Ele enfim está livre da promessa, era quem melhor o conhecia, e passou a tarde sentado neste diário, me olhando.

option 205 entry=220 order=1
title: Follow him // Ir atrás dele

@left Lily happy
en: He led me to the shed, and stared at a floorboard until I fetched a crowbar. It was a biscuit tin. Everything Gran missed, he had stolen: a comb, a bus ticket, nine photographs, a penknife. Twelve years, one mouthful at a time. Right at the bottom lay a dried white lily, from a wedding.
pt: Ele me levou ao galpão e encarou uma tábua até eu buscar o pé de cabra. Era uma lata de biscoito. Tudo o que escapou à vovó, ele tinha roubado: um pente, uma passagem de ônibus, nove fotografias, o canivete. Doze anos, uma bocada por vez. Bem no fundo havia um lírio branco seco, de um casamento.

@chapter Lily

en: “You clever, clever cat,” I said. He reached up and patted my face, just once, on the chin.
pt: “Seu gato danado de esperto”, falei. Ele esticou a pata e tocou meu rosto, uma vez só, no queixo.

en: I looked in the mirror afterwards. It was jam.
pt: Depois fui olhar no espelho. Era geleia.

option 206 entry=220 order=2
title: Read him the diary // Ler o diário para ele

@scene GardenNight
@left Lily happy
en: I read it aloud from the beginning, up the pear tree, and did his voice. He yawned at all my best parts. When I got to the pocket, he put his head under my arm and kept it there. The white lilies under the tree smelled so strong that I had to stop twice.
pt: Li em voz alta desde o começo, em cima da pereira, fazendo a voz dele. Ele bocejou em todas as minhas melhores partes. Quando cheguei ao bolso, enfiou a cabeça debaixo do meu braço e ali ficou. Os lírios brancos debaixo da árvore tinham um cheiro tão forte que precisei parar duas vezes.

@chapter Lily

en: I told him things for fifteen years before I knew that he could answer. He always could; I just couldn’t hear. So I suppose he’s talking now.
pt: Contei coisas a ele por quinze anos sem saber que podia responder. Ele sempre pôde; eu é que não ouvia. Então imagino que esteja falando agora.

en: I leave gaps for it.
pt: Eu deixo as pausas.

entry 320 season=1 day=20 group=20 background=Shadows image=season1_entry20 sound=MainTheme when=ending:alone
title: One a Night // Uma por Noite
reminder: It’s dusk, and the first of four hundred is waiting. // Anoiteceu, e a primeira de quatrocentas está esperando.

@left Lily serious
en: I am writing this in our other kitchen, by lantern. It isn’t so bad. It’s always about six in the evening, and there’s no maths.
pt: Escrevo na nossa outra cozinha, à luz da lanterna. Não é tão ruim. São sempre umas seis da tarde, e não tem Matemática.

@sprite lantern
en: The ring holds as long as I’m inside it. I can leave for an hour at dusk, which is time for one doorstep and two boilings of a kettle. What with those who got out and those Gran added, it still comes to four hundred and twelve nights. I’ll be sixteen and a bit, and Vera says that I may come out rather grey, and never be much good at noon.
pt: O anel aguenta enquanto eu estiver dentro. Posso sair uma hora ao entardecer, o que dá para uma porta e duas fervuras de chaleira. Entre as que fugiram e as que a vovó acrescentou, ainda dá quatrocentas e doze noites. Vou estar com dezesseis e pouco, e a Vera diz que talvez eu saia meio cinzenta e nunca mais me dê bem com o meio-dia.

@right Dravus
en: Dravus came through the little door this morning with my father’s boots, and newspaper to stuff the toes. He’s teaching me the Manners. He says I am the most pig-headed carrier he has ever seen, and that I get it from the other side of the family.
pt: Dravus entrou hoje cedo pela portinha, com as botas do meu pai e jornal para encher o bico. Está me ensinando os Modos. Diz que sou a portadora mais cabeça-dura que já viu, e que isso vem do outro lado da família.

@right Cordelia serious
en: Gran had herself carried down to the gate, and pushed the Warden’s hat through the bars. “I held it by myself too,” she said. “I was so proud of that. I had hoped you would take after someone else.” Then she said that she’d be there every day at four, and that I was to tell her if I needed help, and that she would go on asking until I learned how.
pt: A vovó pediu que a carregassem até o portão e passou o chapéu de Guardiã pelas grades. “Eu também segurei sozinha”, disse. “Tinha tanto orgulho disso. Esperava que você puxasse a outra pessoa.” Depois disse que estaria ali todo dia às quatro, que era para eu avisar se precisasse de ajuda, e que ia continuar perguntando até eu aprender.

@right none
@left Lily tired
@clothes hat/witchnature
en: I do wonder who would have come, if I had let more of them in while there was time. Jess has sent a note. It says, “You absolute idiot,” and then there’s a rota, with only three names on it, and a lot of ruled lines.
pt: Fico pensando em quem teria vindo, se eu tivesse confiado em mais gente enquanto era tempo. A Jess mandou um bilhete. Diz “Sua besta quadrada”, e depois vem uma escala de plantão, com só três nomes e muitas linhas em branco.

en: Cinnamon has moved in. He says that the mice are insubstantial but the company’s no worse. The queue goes twice round the clock tower, and it’s nearly dusk. Mum’s shadow is standing a little to one side, not pushing, holding a cup.
pt: O Cinnamon se mudou para cá. Diz que os ratos não têm sustança, mas a companhia não é pior. A fila dá duas voltas na torre do relógio, e está quase anoitecendo. A sombra da mamãe está um pouco de lado, sem empurrar, segurando uma xícara.

option 207 entry=320 order=1
title: Take Mum’s first // Levar primeiro a da mamãe

@scene KitchenNight
@right Rose serious
en: I knocked once, and said his name, and then mine. It was very bad, and the hour went so fast. When the kettle boiled the second time I had to get up and leave her like that. I left a white lily on the step.
pt: Bati uma vez, disse o nome dele e depois o meu. Foi muito ruim, e a hora passou tão depressa. Quando a chaleira ferveu pela segunda vez, tive que levantar e deixar a mamãe daquele jeito. Deixei um lírio branco no degrau.

@chapter Lily

en: I’d got as far as the gate when I heard feet. She had her coat on, and her face was a ruin, and she’d brought the biscuits.
pt: Eu já estava no portão quando ouvi passos. Ela vinha de casaco, com o rosto em ruínas, trazendo os biscoitos.

en: “I used to do the rounds with your father,” she said. “Who’s tomorrow?” That’s four names.
pt: “Eu fazia a ronda com o seu pai”, disse. “Quem é amanhã?” Já são quatro nomes.

option 208 entry=320 order=2
title: Save hers until I can stay // Guardar a dela até eu poder ficar

@scene StreetNight
@left Lily happy
en: She ought to have more than an hour. She ought to have me for good. I explained, and her shadow nodded, and went to the very back of the queue, and began tidying it. I put a white lily in her cup, to keep her place.
pt: Ela merece mais que uma hora. Merece me ter de vez. Expliquei, e a sombra assentiu, foi para o finzinho da fila e começou a pôr ordem nela. Pus um lírio branco na xícara dela, para guardar o lugar.

@chapter Lily

en: So tonight I took the man with the little shoes. It was the mayor. He held on to my sleeve, and afterwards he asked if there was a list that one could put one’s name on.
pt: Então hoje levei o homem dos sapatinhos. Era o prefeito. Ele se agarrou à minha manga e, depois, perguntou se havia alguma lista em que se pudesse pôr o nome.

en: Four hundred and eleven. Put my cup out, Mum. I’ll be back for tea.
pt: Quatrocentas e onze. Põe a minha xícara na mesa, mãe. Eu volto para o chá.
