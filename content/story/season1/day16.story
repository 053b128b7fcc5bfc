entry 16 season=1 day=16 group=16 background=Pharmacy image=season1_entry16 sound=SadTheme
title: Mum’s List // A Lista da Mamãe
reminder: Mum has asked a direct question. // A mamãe fez uma pergunta direta.

@left Lily
@right Rose
en: Everyone has told me what’s best for Mum. It struck me, in the middle of double maths, that there is one person nobody has consulted.
pt: Todo mundo já me disse o que é melhor para a mamãe. No meio da aula dupla de Matemática, me ocorreu que falta consultar uma pessoa.

en: She was doing the stocktaking. I said, suppose there was a medicine that took away a pain, but it took something good as well, and you’d never know what. Would she prescribe it?
pt: Ela estava fazendo o balanço da loja. Falei: digamos que exista um remédio que tira uma dor, mas leva junto uma coisa boa, e a pessoa nunca fica sabendo qual. Ela receitaria?

@right Rose serious
en: “For a while,” said Mum. “Not as a repeat.” Then she turned the sign to Closed, and unlocked the poisons cupboard, and took out an exercise book.
pt: “Por um tempo”, disse a mamãe. “Não de uso contínuo.” Então virou a placa para Fechado, destrancou o armário dos venenos e tirou de lá um caderno.

@left Lily shock
en: It’s a list. She has been keeping it for nine years. “I sleep on one side of the bed. I buy too much sugar. I know the words to a song about piccalilli. I can’t cross the bridge. I have a daughter, and I have never wondered how.” There are two hundred and six items.
pt: É uma lista. Ela a mantém há nove anos. “Durmo de um lado só da cama. Compro açúcar demais. Sei a letra de uma música sobre um siri. Não consigo atravessar a ponte. Tenho uma filha e nunca me perguntei como.” São duzentos e seis itens.

en: “I’m a scientist, Lily. I know what my mother does, and I can see my own feet. It slides off whenever I think about it, so I write it down. You can tell a lot about a thing from the shape of the hole.”
pt: “Eu sou cientista, Lily. Sei o que a minha mãe faz, e enxergo os meus próprios pés. Escorrega sempre que eu penso no assunto, então anoto. Dá para saber muito de uma coisa pelo formato do buraco.”

@left Lily tired
en: Behind the book was a long striped scarf, stiff with old river. She found it on the sluice wheel, years ago, and doesn’t know why she climbed out to get it. She wound it round my neck. <<keepsake|song=Without meaning to, I hummed the tune, and she came in on the last line.|default=For a second she had the look, the one I brought back from the Lane. Then it slid off.>>
pt: Atrás do caderno havia um cachecol listrado, comprido, duro de rio velho. Ela achou na roda da comporta, anos atrás, e não sabe por que se pendurou para pegar. Enrolou no meu pescoço. <<keepsake|song=Sem querer, cantarolei a melodia, e ela entrou no último verso.|default=Por um segundo ela teve aquele olhar, o que eu trouxe da Rua. Depois escorregou.>>

en: “I think it must have nearly killed me,” she said, “or she wouldn’t have dared. And I like my life. I’m frightened, if you want to know.” She squared up the book with the edge of the counter. “You’ve found out, haven’t you? You’ve been looking at me for days as if I were a sad film.”
pt: “Acho que quase me matou”, disse, “senão ela não teria ousado. E eu gosto da minha vida. Estou com medo, se você quer saber.” Alinhou o caderno com a beira do balcão. “Você descobriu, não foi? Faz dias que me olha como se eu fosse um filme triste.”

@clothes neck/scarf
en: I didn’t answer at once. The scarf was still round my neck, and it smelled of the river and of something else, sweet and smoky, that made my eyes sting before I knew why.
pt: Não respondi logo. O cachecol continuava no meu pescoço, com cheiro de rio e de mais alguma coisa, doce e enfumaçada, que me fez arder os olhos antes que eu soubesse por quê.

option 161 entry=16 order=1 next=17 sets=mum:told
title: Tell her, bridge and all // Contar tudo, até a ponte

@left Lily serious
en: I told her. It slid off. I told her again, and she took notes, and it slid off, and she read the notes. It took eleven goes. She couldn’t feel any of it, but she has always been good at revision.
pt: Contei. Escorregou. Contei de novo, ela anotou, escorregou, ela leu as anotações. Foram onze vezes. Ela não conseguia sentir nada, mas sempre foi boa de decorar.

en: In the end she typed a label and stuck it on her wrist. IVO. Husband. Loved him. Read every hour. She pressed it down with her thumb, the way she pots up her roses: firmly, so that it would take.
pt: No fim, datilografou um rótulo e o colou no pulso. IVO. Marido. Eu o amava. Ler de hora em hora. Apertou o rótulo com o polegar, do jeito que planta as roseiras dela: com firmeza, para pegar.

@chapter Rose

en: “And the bridge,” she said. “I was twenty-eight, and nobody sat with me. I wonder if I’m stronger now.” She really was wondering. How do you test a thing like that?
pt: “E a ponte”, disse. “Eu tinha vinte e oito anos, e ninguém ficou comigo. Será que hoje sou mais forte?” Ela queria mesmo saber. Como se testa uma coisa dessas?

option 162 entry=16 order=2 next=17 sets=mum:spared
title: “Only that he loved you.” // “Só que ele amava você.”

@right Rose
en: She had said she was frightened. I couldn’t hand her the river and the bridge across a shop counter, with nothing to feel them with.
pt: Ela tinha dito que estava com medo. Eu não podia entregar o rio e a ponte por cima de um balcão, sem ela ter como sentir nada disso.

en: “There was someone,” I said, “and he thought you were the finest mind of your generation.”
pt: “Existiu alguém”, falei, “e ele achava você a mente mais brilhante da sua geração.”

en: “Did he?” She went as pink as the rose she keeps in a jar by the till. She wrote it down, number two hundred and seven, and by the time she’d locked the cupboard she was humming and asking what I wanted for tea.
pt: “Achava?” Ela ficou cor-de-rosa como a rosa que deixa num pote junto ao caixa. Anotou, número duzentos e sete, e quando trancou o armário já estava cantarolando e perguntando o que eu queria jantar.

@chapter Rose

en: So now it’s up to me. Is that what I wanted?
pt: Então agora é comigo. Era isso que eu queria?
