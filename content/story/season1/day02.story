entry 2 season=1 day=2 group=2 background=Kitchen image=season1_entry2 sound=HappyTheme01
title: The Fourth Cup // A Quarta Xícara
reminder: There is something in the kitchen, and it knows where the cups are kept. // Tem alguma coisa na cozinha, e ela sabe onde ficam as xícaras.

@left Lily
@right Cordelia
en: There were diagrams. Gran had them rolled up behind the flour bin, and I think she has been looking forward to this for years.
pt: Teve diagramas. A vovó os guardava enrolados atrás da lata de farinha, e acho que esperava por isso havia anos.

en: <<spied|confessed=“Since you have already attended a demonstration,” she said, “we can skip the first.”|default=“You have pear bark on your elbows,” she said, “so we can skip the first.”>> Magic runs on light butterflies, which hatch from flowers. The shears take a grief and the memory that goes with it. One day they will be mine. Mum knows, but says she prefers medicine you can weigh.
pt: <<spied|confessed=“Como você já assistiu a uma demonstração”, disse ela, “podemos pular o primeiro.”|default=“Tem casca de pereira no seu cotovelo”, disse ela, “então podemos pular o primeiro.”>> A magia funciona à base de borboletas de luz, que nascem das flores. A tesoura tira uma dor e a lembrança que vem junto. Um dia ela será minha. A mamãe sabe, mas diz que prefere remédio que dê para pesar.

en: Also, there is always a moon over our garden, whatever the calendar says. It comes with the job. I had honestly thought that everybody’s garden did that.
pt: Além disso, sempre há lua sobre o nosso jardim, diga o calendário o que disser. Vem com o cargo. Eu juro que achava que todo jardim fosse assim.

@sprite butterfly
en: I asked about the notch in my shadow. Gran said shadows vary, hung a leaf charm round my neck, and taught me Protectio, a ring that nothing can cross. By lunchtime I had protected a boiled egg so well that we had to throw it away.
pt: Perguntei do corte na minha sombra. A vovó disse que sombra varia, pendurou um amuleto de folha no meu pescoço e me ensinou o Protectio, um anel que nada atravessa. Na hora do almoço eu já tinha protegido um ovo cozido tão bem que foi preciso jogar fora.

@scene KitchenNight
@right none
@left Lily tired
en: That was the day. This is the night, and my handwriting is worse.
pt: Isso foi o dia. Agora vem a noite, e a minha letra piorou.

en: I came down at two for a glass of water. Mum always lays breakfast before bed: three plates, three cups, for the three of us. I was standing at the sink when something slid in under the garden door, flat as a spill, and stood up against the wall.
pt: Desci às duas para beber água. A mamãe sempre deixa a mesa do café posta: três pratos, três xícaras, para nós três. Eu estava na pia quando alguma coisa escorreu por baixo da porta do jardim, rasa como leite derramado, e ficou de pé na parede.

@left Lily shock
@clothes neck/charmleaf
en: My hand went to Gran’s leaf charm. It was the shadow of a young woman, and there was no young woman.
pt: Levei a mão ao amuleto de folha da vovó. Era a sombra de uma moça, e não havia moça nenhuma.

en: It didn’t look at me. It crossed the kitchen like someone who knows which floorboard creaks, and reached up to the very top of the dresser, behind the jelly moulds, where nobody ever goes.
pt: Ela nem me olhou. Atravessou a cozinha como quem sabe qual tábua range e esticou o braço até o alto do armário, atrás das formas de pudim, onde ninguém nunca mexe.

en: The tap was still running over my glass. I didn’t dare reach over and turn it off.
pt: A torneira continuava aberta em cima do meu copo. Não tive coragem de esticar o braço para fechar.

en: “Lily,” said Cinnamon, and for once he didn’t sound amused. “You know one spell. It’s up to you.”
pt: “Lily”, disse o Cinnamon, e pela primeira vez sem achar graça. “Você sabe um feitiço. A decisão é sua.”

en: Outside, every light butterfly in the garden had gone dark at once, the way birds go quiet before a storm.
pt: Lá fora, todas as borboletas de luz do jardim tinham se apagado de uma vez, como passarinho que se cala antes da tempestade.

@chapter LightButterflies
en: Up on the dresser the shadow’s hand closed on something, and it began to come down, slowly, as though it had all night and knew exactly what it was doing.
pt: Lá no alto do armário, a mão da sombra se fechou em alguma coisa, e ela começou a descer, devagar, como quem tem a noite inteira e sabe muito bem o que está fazendo.

option 21 entry=2 order=1 next=3 spell=Protectio sets=cup:ring
title: Cast the ring around us // Lançar o anel à nossa volta

@left Lily serious
en: I grabbed the cat and drew the ring, and it worked: a hoop of light, humming like a wet glass. The shadow flinched as if I’d slapped it. Something fell from its hand and rolled across the table, and it fled under the door.
pt: Agarrei o gato, tracei o anel, e funcionou: um aro de luz, zunindo feito taça molhada. A sombra se encolheu como se tivesse levado um tapa. Algo caiu da mão dela e rolou pela mesa, e ela fugiu por baixo da porta.

@chapter ProtectioScru

@drawing cups
en: It was a blue cup, furry with dust, and now chipped. That’s all she had wanted. She was laying the table.
pt: Era uma xícara azul, peluda de poeira e agora lascada. Era só isso que ela queria. Estava pondo a mesa.

en: I have looked at our dresser every day of my life. Why have I never noticed that it has four hooks?
pt: Olho para aquele armário todo dia desde que nasci. Como nunca reparei que ele tem quatro ganchos?

option 22 entry=2 order=2 sets=cup:watched
title: See what it wants // Ver o que ela quer

@left Lily serious
en: I held on to the sink and did nothing, which is harder than it sounds with a brand-new Protectio itching in your fingers. The shadow lifted down a chipped blue cup, blew the dust off, and set it beside Mum’s. It turned the handle to the left. Then it sat down and waited, facing the door.
pt: Segurei na pia e não fiz nada, o que é mais difícil do que parece com um Protectio novinho coçando nos dedos. A sombra tirou de lá uma xícara azul lascada, soprou a poeira e a pôs ao lado da xícara da mamãe. Virou a asa para a esquerda. Depois sentou e ficou esperando, de frente para a porta.

@chapter ProtectioScru

@drawing cups
en: None of us is left-handed.
pt: Nenhuma de nós é canhota.

option 23 under=22 order=1 next=3
title: Ask who it’s for // Perguntar para quem é

en: “Who’s it for?” I whispered. She turned, and seemed to see me for the first time. She held one hand out flat at about the height of the table, the height of a very small child. Then, slowly, she raised it to the height of me.
pt: “Para quem é?”, sussurrei. Ela se virou e pareceu me ver pela primeira vez. Estendeu a mão na altura da mesa, a altura de uma criança bem pequena. Depois, devagar, foi subindo a mão até a minha altura.

en: She covered her mouth, and ran out under the door. How does a shadow know how tall I used to be?
pt: Cobriu a boca e fugiu por baixo da porta. Como é que uma sombra sabe de que tamanho eu era?

option 24 under=22 order=2 next=3
title: Fill the cup // Encher a xícara

en: It seemed rude not to. I made tea and poured it, and she pushed the sugar bowl towards me and held up three fingers. We sat and watched it go cold together. At dawn she slid away under the door.
pt: Pareceu falta de educação não encher. Fiz chá, servi, e ela empurrou o açucareiro para mim e mostrou três dedos. Ficamos as duas vendo o chá esfriar. Ao amanhecer, ela escorreu por baixo da porta.

en: “Three sugars,” said Cinnamon, in an odd voice. “Revolting.” He won’t say who took three sugars.
pt: “Três colheres”, disse o Cinnamon, com uma voz esquisita. “Um nojo.” Ele não quer dizer quem tomava com três colheres.
