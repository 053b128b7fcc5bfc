entry 5 season=1 day=5 group=5 background=Garden image=season1_entry5 sound=BattleTheme when=letter:delivered
title: Gran’s Side of It // A Versão da Vovó
reminder: A shadow is squeezing through the gate, and Gran is shouting. // Uma sombra está se espremendo pelo portão, e a vovó está gritando.

@left Lily
@right Cordelia
en: Honesty pays, it turns out, in homework. Gran says that since I can be trusted with a letter, I can be trusted with the gate.
pt: Descobri que a honestidade compensa, e paga em dever de casa. A vovó diz que, se dá para me confiar uma carta, dá para me confiar o portão.

en: Behind it, she says, is a place called the Shadows, where the cut griefs go. In the old days they stayed a year and a day, and then the Umbrae family fetched them out and took them round to their owners’ houses.
pt: Atrás dele, segundo ela, fica um lugar chamado Sombras, para onde vão as dores cortadas. Antigamente elas ficavam lá um ano e um dia, e então a família Umbrae ia buscar e levava cada uma de volta para a casa do dono.

en: “Imagine it. You’ve just learned to smile again, and there’s a man on the step with the worst thing that ever happened to you. I put a stop to it. I have yet to receive a complaint.”
pt: “Imagine só. Você mal reaprendeu a sorrir e aparece um homem na porta com a pior coisa que já te aconteceu. Eu acabei com isso. Até hoje ninguém reclamou.”

en: I asked how many were in there. “Four hundred and twelve,” she said, without having to think, and pinched a dead leaf off a geranium. I asked what had made her stop, after three hundred years. She pinched off a live one.
pt: Perguntei quantas havia lá dentro. “Quatrocentas e doze”, disse ela, sem precisar pensar, e arrancou uma folha seca do gerânio. Perguntei o que a tinha feito parar, depois de trezentos anos. Ela arrancou uma folha verde.

en: I said that people couldn’t very well complain if they didn’t remember. She said that was enough theory, and taught me Repellen, which is a sort of shove. I blew the washing into next door’s.
pt: Falei que ficava difícil reclamar sem se lembrar. Ela disse que bastava de teoria e me ensinou o Repellen, que é uma espécie de empurrão. Mandei a roupa do varal para o vizinho.

@scene GardenNight
@left Lily shock
@right Cordelia serious
en: I found out why at midnight, in my nightdress. The gate was groaning like a ship.
pt: Entendi o motivo à meia-noite, de camisola. O portão gemia feito um navio.

@drawing gate
@clothes top/dressnightie
en: The bars had bowed outwards, and between them were hands, dozens, flat and grey and patient. Gran was going along the row, pushing them back. She had the look of someone doing the dishes. She does this every night.
pt: As grades estavam estufadas, e entre elas havia mãos, dezenas, chatas, cinzentas e pacientes. A vovó ia de uma em uma, empurrando de volta. Tinha a cara de quem lava louça. Ela faz isso toda noite.

en: Down by the bottom hinge, where she couldn’t see, a very small one had got its head and one arm through. It was a boy of about six, holding a dog’s lead with no dog on it.
pt: Lá na dobradiça de baixo, onde ela não via, uma bem pequena tinha passado a cabeça e um braço. Era um menino de uns seis anos, segurando uma coleira sem cachorro.

en: He wasn’t pushing like the others. He was looking up at our house, the way you look at a shop that has just closed.
pt: Ele não empurrava como as outras. Olhava para a nossa casa, lá no alto, do jeito que a gente olha uma loja que acabou de fechar.

en: I thought of the washing in next door’s apple tree. Repellen is only a shove, Gran says, the sort of thing you’d use on a wasp.
pt: Pensei na roupa do varal pendurada na macieira do vizinho. O Repellen é só um empurrão, diz a vovó, coisa que se usa contra marimbondo.

@chapter RepellenNavittis
en: My hand had started the curve of it before I had decided anything at all.
pt: Minha mão já tinha começado a fazer a curva antes que eu decidisse qualquer coisa.

en: “Lily!” Gran called. “Is your side clear?”
pt: “Lily!”, gritou a vovó. “Do seu lado está limpo?”

option 51 entry=5 order=1 next=6 spell=Repellen
title: Push him back in // Empurrar de volta para dentro

@left Lily tired
@right Cordelia
en: It took hardly any wind at all. He tumbled backwards through the bars, and the lead slithered in after him.
pt: Quase nem precisou de vento. Ele rolou para trás das grades, e a coleira foi se arrastando atrás.

@chapter Fairygrass1
en: “Good girl,” said Gran, and made me cocoa. She said it was only Peter from the post office, who’s thirty now, and lost his old dog last winter and cried like a child. They come out the age they feel.
pt: “Muito bem”, disse a vovó, e me fez chocolate quente. Contou que era só o Peter do correio, que já tem trinta anos, perdeu o cachorro velho no inverno e chorou feito criança. Elas saem com a idade que sentem.

en: I’ve never been called a good girl and felt so sick. If it’s a kindness, why do they all want to get out?
pt: Nunca um elogio me deu tanto enjoo. Se é uma bondade, por que todas querem sair?

option 52 entry=5 order=2 next=6 raises=trust
title: “No. And I won’t do it.” // “Não. E eu não vou empurrar.”

@left Lily angry
en: “There’s a little boy,” I said, “and I’m not going to.” By the time Gran had turned round he was over the wall.
pt: “Tem um menininho”, falei, “e eu não vou.” Quando a vovó se virou, ele já tinha pulado o muro.

@chapter Fairygrass1
en: “That was Peter from the post office,” she said. “He’s thirty. They come out the age they feel. He will wake up tomorrow missing a dog, and you did that.” Then, more quietly: “You might have said it was clear. I’m obliged to you.”
pt: “Aquele era o Peter do correio”, disse ela. “Tem trinta anos. Elas saem com a idade que sentem. Amanhã ele acorda com saudade de um cachorro, e a culpa é sua.” Depois, mais baixo: “Você podia ter dito que estava limpo. Agradeço.”

en: If it’s a kindness, why do they all want to get out?
pt: Se é uma bondade, por que todas querem sair?

entry 105 season=1 day=5 group=5 background=School image=season1_entry5 sound=BattleTheme when=letter:opened
title: Erik’s Side of It // A Versão do Erik
reminder: The gate is bulging, and Lily isn’t supposed to be there. // O portão está estufando, e a Lily nem devia estar ali.

@left Lily serious
@right Erik serious
en: I passed Erik a note in geography. It said “412 what?” He read it, went white, and ate it, which I thought was overdoing things.
pt: Passei um bilhete para o Erik na aula de Geografia. Dizia: “412 o quê?” Ele leu, ficou branco e engoliu o papel, o que achei um exagero.

en: “Griefs,” he said afterwards. “Your family cuts them off and mine brings them back. That’s the whole job, it has two ends. They wait a year and a day in the Shadows, behind your gate, until they’ve worn smooth enough to live with. Then we carry them home. Only your gran put a padlock on, and went on cutting.”
pt: “Dores”, disse ele, depois. “A sua família corta e a minha devolve. O serviço é esse, tem duas pontas. Elas esperam um ano e um dia nas Sombras, atrás do seu portão, até ficarem lisas o bastante para se conviver. Aí a gente as leva para casa. Só que a sua avó pôs um cadeado e continuou cortando.”

en: I asked who on earth would want one back.
pt: Perguntei quem, neste mundo, ia querer uma de volta.

en: He pointed at the old woman with the basket, who got out through a crack last month. “She’s the baker missing her mum. She’s also the only one who knows the recipe for the plum cake. It’s all one piece, see? You can’t only take the bad bit.”
pt: Ele apontou a velhinha da cesta, que escapou por uma fresta mês passado. “Ela é a saudade que a padeira tem da mãe. É também a única que sabe a receita do bolo de ameixa. É tudo uma peça só, entende? Não dá para tirar só a parte ruim.”

en: I remember that cake. I had it for my ninth birthday, and then one year there was only sponge, and nobody said a thing.
pt: Eu me lembro desse bolo. Foi o dos meus nove anos, e aí, de um ano para o outro, só tinha pão de ló, e ninguém comentou nada.

@scene GardenNight
@left Lily shock
@right Cordelia serious
en: So at midnight I went down the garden in my nightdress, to see for myself. The gate was groaning like a ship.
pt: Então, à meia-noite, desci o jardim de camisola para ver com meus olhos. O portão gemia feito um navio.

@drawing gate
@clothes top/dressnightie
en: The bars had bowed outwards, and between them were hands, dozens, flat and grey and patient. Gran was there. She was going along the row, shoving them back with little gusts of wind, and muttering “Repellen, Repellen,” like someone doing the dishes. She must do this every night.
pt: As grades estavam estufadas, e entre elas havia mãos, dezenas, chatas, cinzentas e pacientes. A vovó estava lá. Ia de uma em uma, empurrando com pequenas rajadas de vento e resmungando “Repellen, Repellen”, como quem lava louça. Deve fazer isso toda noite.

en: Erik had told me how it started: two women in a meadow where the grass shone, one with shears and one with a lantern, and a gate standing on its own with no wall round it. Nobody ever said that somebody would have to hold it shut.
pt: O Erik tinha me contado como tudo começou: duas mulheres num campo onde a grama brilhava, uma com uma tesoura e outra com uma lanterna, e um portão sozinho, sem muro nenhum em volta. Ninguém nunca disse que alguém ia ter que segurar aquilo fechado.

en: The whole gate smelled of cold iron and rain, like the bottom of a penny jar.
pt: O portão inteiro cheirava a ferro frio e chuva, feito o fundo de um cofrinho de moedas.

en: I watched her wrist until I had the shape. Then she stopped to cough, and a big one got a shoulder through, right above her head. She hadn’t seen it. She hadn’t seen me either.
pt: Fiquei olhando o pulso dela até pegar o jeito. Aí ela parou para tossir, e uma das grandes passou o ombro, bem acima da cabeça dela. Ela não tinha visto. Nem tinha me visto.

@chapter Fairygrass1
en: The gate gave a long, tired groan, and the shoulder became an arm, and the arm was reaching for her.
pt: O portão soltou um gemido comprido e cansado, e o ombro virou um braço, e o braço vinha na direção dela.

option 56 entry=105 order=1 next=6 spell=Repellen
title: Shove it back from the bushes // Empurrar, escondida na moita

@left Lily tired
en: My first Repellen took the shadow, Gran’s hairpins and most of the sweet peas. She spun round, but I was flat among the cabbages.
pt: Meu primeiro Repellen levou a sombra, os grampos da vovó e quase toda a ervilha-de-cheiro. Ela se virou na hora, mas eu já estava deitada entre os repolhos.

@chapter RepellenNavittis

en: She stood there with her hair coming down, and she looked about a hundred. “Vera?” she said. She sounded so hopeful.
pt: Ficou ali, com o cabelo desabando, parecendo ter cem anos. “Vera?”, chamou. Com tanta esperança.

en: Vera is my aunt. We haven’t seen her since I was four, and nobody will tell me why.
pt: Vera é a minha tia. Não aparece desde que eu tinha quatro anos, e ninguém me diz por quê.

option 57 entry=105 order=2 next=6 spell=Repellen raises=trust
title: Step out and stand with her // Aparecer e ficar ao lado dela

@left Lily serious
en: I shouted “Duck!” and, astonishingly, she did. We worked along the bars together until they went quiet.
pt: Gritei “Abaixa!” e, por incrível que pareça, ela abaixou. Fomos empurrando juntas até as grades sossegarem.

@chapter RepellenNavittis

en: “I think you’re wrong,” I said. “About the padlock. I just didn’t want you squashed.”
pt: “Acho que a senhora está errada”, falei. “Sobre o cadeado. Só não queria que fosse esmagada.”

en: “That is more or less what your Aunt Vera said,” said Gran, “and I haven’t seen her for eleven years.” What could be behind that gate that’s worth a daughter?
pt: “Foi mais ou menos o que a sua tia Vera disse”, respondeu a vovó, “e faz onze anos que não a vejo.” O que pode haver atrás daquele portão que valha uma filha?
