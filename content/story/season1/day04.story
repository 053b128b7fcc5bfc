entry 4 season=1 day=4 group=4 background=Pharmacy image=season1_entry4 sound=ThrillerTheme
title: A Customer // Um Freguês
reminder: The letter isn’t addressed to Lily. The kettle is right there, though. // A carta não é para a Lily. Mas a chaleira está logo ali.

@left Lily
@right Rose
en: I helped in the pharmacy after school so that I could spy on my own mother, which is a low thing to do and I did it thoroughly.
pt: Fui ajudar na farmácia depois da aula para espionar minha própria mãe, o que é uma baixeza, e fiz com capricho.

en: It’s true. Under the shop lamp my shadow reached the door, and hers barely cleared her shoes. Yet she’s the most cheerful person I know. She hums. She lent me her cardigan because I looked peaky. I asked, casually, what my father had been like, and she said what she always says, “Oh, he was just passing through,” the way you’d speak of a bus.
pt: É verdade. Sob a lâmpada da loja, a minha sombra chegava à porta, e a dela mal passava dos sapatos. E, no entanto, é a pessoa mais alegre que conheço. Vive cantarolando. Me emprestou o casaquinho porque me achou abatida. Perguntei, como quem não quer nada, como era o meu pai, e ela disse o de sempre, “Ah, ele estava só de passagem”, como quem fala de um ônibus.

en: At closing time the bell rang, and a man had to stoop to get in. He wore a coat like the inside of a chimney, with a sprig of heather in it, and carried a lantern, unlit.
pt: Na hora de fechar, o sininho tocou e um homem teve que se abaixar para entrar. Usava um casaco que parecia o lado de dentro de uma chaminé, com um raminho de urze, e trazia uma lanterna apagada.

@right Dravus serious
@left Lily serious
en: “Hello, Rose,” he said.
pt: “Olá, Rose”, disse ele.

en: “Hello!” said Mum. “Have we met?”
pt: “Olá!”, disse a mamãe. “A gente se conhece?”

en: I hugged Mum’s cardigan round me. I have never seen anybody take a blow so quietly. “I once trod on your dress,” he said. “At a wedding.” He bought a tin of cough drops. While she was in the back finding change, he laid an envelope on the counter and slid it across to me with one long finger.
pt: Me encolhi no casaquinho da mamãe. Nunca vi ninguém levar um golpe tão calado. “Uma vez pisei no seu vestido”, disse. “Num casamento.” Comprou uma lata de pastilhas. Enquanto ela procurava troco lá nos fundos, ele pôs uma carta no balcão e a empurrou para mim com um dedo comprido.

@drawing letter
@chapter Heather
en: “Dravus Umbrae. You’ve met my son. This is for your grandmother; the last eleven came back unopened. Tell her that there’s no moon tonight, and in fifteen days there will be an eclipse, and I can count even if she won’t.”
pt: “Dravus Umbrae. Você já conheceu meu filho. Isto é para a sua avó; as últimas onze voltaram fechadas. Diga a ela que hoje não há lua, que daqui a quinze dias haverá um eclipse, e que eu sei contar, mesmo que ela se recuse.”

en: He left without his change. Mum came back and stood looking at the door.
pt: Saiu sem o troco. A mamãe voltou e ficou olhando para a porta.

en: “What a sad man,” she said. “Lily, why am I holding my breath?”
pt: “Que homem triste”, disse. “Lily, por que é que eu estou prendendo a respiração?”

option 41 entry=4 order=1 next=5 sets=letter:delivered
title: Take it straight to Gran // Levar direto para a vovó

@scene Kitchen
@right Cordelia serious
en: It wasn’t mine. I carried it home at arm’s length, buttoned up in Mum’s cardigan as if the thing might bite, and gave Gran the message word for word.
pt: Não era minha. Levei a carta para casa com o braço esticado, abotoada no casaquinho da mamãe, como se ela pudesse morder, e dei o recado palavra por palavra.

@clothes top/autumn

en: “Thank you,” she said. “That was honest of you.” And she opened the range and put it in the fire, without so much as turning it over.
pt: “Obrigada”, disse a vovó. “Foi honesto da sua parte.” E abriu o fogão e a pôs no fogo, sem nem olhar o verso.

en: But I was watching her hands. Gran can thread a needle in a moving cart. It took her three tries to shut that little door. What is she so afraid of?
pt: Mas eu estava de olho nas mãos dela. A vovó enfia linha em agulha dentro de carroça andando. Precisou de três tentativas para fechar aquela portinha. Do que ela tem tanto medo?

option 42 entry=4 order=2 sets=letter:opened
title: Steam it open // Abrir no vapor

@scene PharmacyNight
@right none
en: I said I’d lock up, and used the kettle in the back, with the sleeves of Mum’s cardigan pushed up out of the steam. There were only three lines.
pt: Falei que eu fechava a loja e usei a chaleira dos fundos, com as mangas do casaquinho da mamãe arregaçadas por causa do vapor. Eram só três linhas.

@clothes top/autumn

en: “Cordelia. A year and a day was the promise. It has been twelve years, there are four hundred and twelve of them in there, and the gate will not outlast the eclipse. Open it, or I shall. He was my brother before he was your secret.”
pt: “Cordelia. Um ano e um dia era o trato. Já são doze anos, há quatrocentas e doze lá dentro, e o portão não passa do eclipse. Abra, ou abro eu. Antes de ser seu segredo, ele era meu irmão.”

en: By then the seal had melted into something like a squashed plum.
pt: A essa altura, o lacre tinha derretido e parecia uma ameixa pisada.

option 43 under=42 order=1 next=5 raises=trust
title: Hand it over, plum and all // Entregar assim mesmo

@scene KitchenNight
@right Cordelia serious
en: “I read it,” I said. “I’m sorry. Who was his brother?”
pt: “Eu li”, falei. “Desculpe. Quem era o irmão dele?”

en: Gran looked at the envelope for a long time. “You might have glued it,” she said. “I would have.” She didn’t answer, but she didn’t burn it either, and later I heard her walking up and down, up and down. Four hundred and twelve what?
pt: A vovó ficou um tempão olhando o envelope. “Você podia ter colado”, disse. “Eu teria.” Não respondeu, mas também não o queimou, e mais tarde eu a ouvi andando de um lado para o outro. Quatrocentas e doze o quê?

option 44 under=42 order=2 next=5
title: Keep it // Ficar com ela

@left Lily atyou
en: She’d only have sent it back. It’s in the sock drawer with the cup, and at this rate I shall have nowhere to keep socks.
pt: Ela ia devolver mesmo. Está na gaveta de meias, com a xícara, e nesse ritmo não vou ter mais onde guardar meia.

en: I asked Cinnamon who the brother was. “A cat makes one promise in his life,” he said, “and I wasted mine on your grandmother. Ask me something else.” Four hundred and twelve what?
pt: Perguntei ao Cinnamon quem era o irmão. “Gato faz uma promessa só na vida”, disse ele, “e eu desperdicei a minha com a sua avó. Pergunte outra coisa.” Quatrocentas e doze o quê?
