entry 6 season=1 day=6 group=6 background=Restaurant image=season1_entry6 sound=HappyTheme02
title: Ears // Orelhas
reminder: Kwan is about to sneeze again. Quick! // O Kwan vai espirrar de novo. Rápido!

@left Lily happy
@right Kwan
en: I wanted one evening with nothing supernatural in it, so I put my hair in bunches and went for dumplings at the Moon Hare.
pt: Eu queria uma noite sem nada de sobrenatural, então fiz maria-chiquinha e fui comer bolinho no Lebre da Lua.

en: Kwan’s family has run it for ever. He’s in my class, and can carry eleven steamers at once, and is the only restful person I know. <<jess|told=Jess came too, and interviewed me under the table about broomsticks.|default=Jess was at another table, being polite.>> Erik was in the corner with one bowl and two shadows. Since nobody else would sit with him, I did, and he showed me a spell in the steam off his soup: Parvattis, a little mist that makes people look elsewhere.
pt: A família do Kwan toca o restaurante desde sempre. Ele é da minha turma, carrega onze cestinhas de uma vez e é a única pessoa sossegada que conheço. <<jess|told=A Jess foi junto e me entrevistou por baixo da mesa sobre vassouras.|default=A Jess estava em outra mesa, sendo educada.>> O Erik estava no canto, com uma tigela e duas sombras. Como ninguém sentava com ele, sentei eu, e ele me mostrou um feitiço no vapor da sopa: Parvattis, uma nevoazinha que faz as pessoas olharem para outro lado.

@right Erik
en: “It’s dark magic,” he said. “Well, dim. Don’t bother trying, it only works for our family.”
pt: “É magia das trevas”, disse. “Bom, da penumbra. Nem tente, só funciona com a nossa família.”

@right Kwan serious
en: Just then the new moon showed in the round window, thin as a nail paring. Kwan was passing with a tray. He sneezed. He got the tray down and himself behind the coat stand, where only I could see him, and sneezed again, and two long brown ears stood up out of his hair.
pt: Nisso a lua nova apareceu na janela redonda, fina como uma apara de unha. O Kwan ia passando com a bandeja. Espirrou. Conseguiu largar a bandeja e se enfiar atrás do cabideiro, onde só eu o via, espirrou de novo, e duas orelhas compridas e marrons brotaram do cabelo dele.

@drawing hare
@left Lily shock
@clothes hair/hair06
en: (I have drawn how he says it ends up by full moon. My bunches will never look the same to me, and I don’t think his ears will either.)
pt: (Desenhei como ele diz que fica na lua cheia. Nunca mais vou olhar do mesmo jeito para as minhas marias-chiquinhas, nem ele para as orelhas dele.)

en: We looked at each other. The left one swivelled towards a noise in the street. I thought of all the times he has been off school with a cold, once a month, regular as rent, and how I had sent him cards, with get-well kittens on them, and he had thanked me for every single one.
pt: Ficamos nos olhando. A esquerda girou na direção de um barulho na rua. Pensei em todas as vezes que ele faltou à aula por causa de resfriado, uma vez por mês, pontual como aluguel, e nos cartões de melhoras que eu mandei, com gatinhos, e ele agradeceu por cada um deles.

en: The tip of his nose had gone dark and faintly damp. He kept touching it, as if he could press it back the way it was.
pt: A ponta do nariz dele tinha ficado escura e meio úmida. Ele não parava de tocar nela, como se desse para apertar e deixar do jeito que era.

en: “It’s early,” he whispered. “It’s never this early. Something’s pulling at it. I need my chrysanthemum tea, it’s in the kitchen. Lily, please.”
pt: “Está cedo”, sussurrou. “Nunca vem tão cedo. Tem alguma coisa puxando. Preciso do meu chá de crisântemo, está na cozinha. Lily, por favor.”

@chapter Chrysanthemum
en: The kitchen was on the far side of thirty people. One was the mayor. And the mayor was getting up to fetch his coat.
pt: A cozinha ficava do outro lado de trinta pessoas. Uma delas era o prefeito. E o prefeito estava se levantando para pegar o casaco.

option 61 entry=6 order=1 next=7 spell=Parvattis sets=kwan:mist
title: Try Erik’s mist anyway // Tentar a névoa do Erik

@left Lily serious
@right Erik serious
en: I drew the spiral. It came as easily as yawning, far more easily than anything of Gran’s. Every steamer in the room breathed out at once, and thirty people became interested in the ceiling while Kwan walked through the middle of them.
pt: Tracei a espiral. Saiu fácil como um bocejo, muito mais fácil que qualquer coisa da vovó. Todas as cestinhas do salão soltaram vapor ao mesmo tempo, e trinta pessoas se interessaram pelo teto enquanto o Kwan passava bem no meio delas.

@chapter ParvattisNebulosa

en: His mother sent me out a plate of everything. But Erik had put down his spoon.
pt: A mãe dele me mandou um prato com tudo o que havia. Mas o Erik tinha largado a colher.

en: “I told you,” he said. “It only works for our family.” He didn’t sound surprised. He sounded as if he’d been checking.
pt: “Eu avisei”, disse. “Só funciona com a nossa família.” Não parecia surpreso. Parecia que estava conferindo.

option 62 entry=6 order=2 next=7 sets=kwan:soup
title: Pour soup on the mayor // Derrubar sopa no prefeito

@left Lily atyou
@right Kwan
en: Not every problem needs magic, and Erik’s mist could keep. It was a large bowl, and I followed through. In the uproar a boy with a napkin on his head reached the kitchen unnoticed, and I am banned from the town hall.
pt: Nem todo problema pede magia, e a névoa do Erik podia esperar. A tigela era grande, e eu fui até o fim. No tumulto, um garoto de guardanapo na cabeça chegou à cozinha sem ser notado, e eu estou proibida de entrar na prefeitura.

@chapter ParvattisNebulosa

en: Afterwards Kwan’s mother took my face in both hands. “Just like your father,” she said. “He did it with a trifle.”
pt: Depois, a mãe do Kwan segurou meu rosto com as duas mãos. “Igualzinha ao pai”, disse. “Ele fez com um pavê.”

en: Then she looked frightened, and said she had been thinking of someone else. Nobody has ever said I was like my father. Nobody has ever said he was like anything.
pt: Aí se assustou e disse que tinha me confundido. Ninguém nunca disse que eu parecia com o meu pai. Ninguém nunca disse que ele parecia com coisa alguma.
