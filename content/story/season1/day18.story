entry 18 season=1 day=18 group=18 background=Restaurant image=season1_entry18 sound=HappyTheme02
title: Council of War // Conselho de Guerra
reminder: The press is inked and ready. Does the town get told? // A impressora está pronta. A cidade vai ficar sabendo?

@left Lily serious
@right Vera
en: Gran can’t get out of bed, so tomorrow the Moonwarden is me. We held a council of war at the Moon Hare, because you can’t be terrified and eat dumplings at once.
pt: A vovó não consegue sair da cama, então amanhã a Guardiã da Lua sou eu. Fizemos um conselho de guerra no Lebre da Lua, porque não dá para ficar apavorada e comer bolinho ao mesmo tempo.

en: Present: me, in my socks, because last night my shoes stood too near the gate and went the way of the holly; Vera; <<jess|told=Jess, taking minutes|default=Jess, who had it worked out before anybody told her and wants that in the minutes>>; Erik, who is supposed to be at home polishing the lantern; Kwan, on a cushion, with a lettuce; and Cinnamon, in the chair.
pt: Presentes: eu, de meia, porque ontem à noite meus sapatos chegaram perto demais do portão e tiveram o mesmo fim do azevinho; a Vera; <<jess|told=a Jess, fazendo a ata|default=a Jess, que descobriu tudo antes de alguém contar e quer que conste em ata>>; o Erik, que devia estar em casa lustrando a lanterna; o Kwan, numa almofada, com uma alface; e o Cinnamon, presidindo.

en: Vera laid it out with the sauce bottles. One: when the moon comes back, I weld the gate shut with Luminus. Nobody is hurt and nobody comes home, ever. Two: I smash it with Secrum. They all go home at once, and no one can ever be cut again; but a lock that size will take every scrap of my magic.
pt: A Vera explicou com os vidros de molho. Um: quando a lua voltar, eu soldo o portão com o Luminus. Ninguém se machuca e ninguém volta para casa, nunca. Dois: eu o arrebento com o Secrum. Todas voltam de uma vez e ninguém mais pode ser cortado; só que uma tranca desse tamanho leva até a última gota da minha magia.

en: “You’d still have a cat,” said Cinnamon. “Just a quieter one.”
pt: “Você continuaria tendo um gato”, disse o Cinnamon. “Só que mais calado.”

@right Erik serious
en: “Or three,” said Erik. “You open it properly, and hold them, and let them out one by one, each with somebody to walk it home. It’s in the book, Maximum Repellen. Only it takes a crowd. If nobody came, you’d have to go in and hold them from the inside, and bring them out yourself. One a night. For more than a year.”
pt: “Ou três”, disse o Erik. “Você abre direito, segura e vai soltando uma por uma, cada qual com alguém que a acompanhe até em casa. Está no livro, Maximum Repellen. Só que precisa de muita gente. Se ninguém vier, você teria que entrar, segurar por dentro e trazer todas você mesma. Uma por noite. Por mais de um ano.”

en: “And four, you do nothing and my dad does it his way,” he added, to his bowl. “He isn’t wicked. He just hasn’t had anyone to talk to but me.”
pt: “E quatro: você não faz nada e o meu pai faz do jeito dele”, acrescentou, para a tigela. “Ele não é mau. É que só teve a mim para conversar.”

@right Jess serious
@chapter MaximumRepellen
en: Vera slid a crimson bottle across the table to me, for courage. Then Jess put a sheet of paper down beside it. It was a front page, with the whole story: the shears, the padlock, my father’s name. At the bottom it said NEIGHBOURS ARE ASKED TO CALL.
pt: A Vera empurrou um frasco carmim pela mesa até mim, para dar coragem. Aí a Jess pôs uma folha do lado. Era uma primeira página, com a história inteira: a tesoura, o cadeado, o nome do meu pai. Embaixo dizia PEDE-SE AOS VIZINHOS QUE FAÇAM UMA VISITA.

en: “They might come to help,” she said. “Or they might come for your gran, with rakes. I won’t print it unless you say.”
pt: “Pode ser que venham ajudar”, disse. “Ou que venham atrás da sua avó, com ancinhos. Só imprimo se você mandar.”

en: Nobody said anything. Cinnamon walked across the front page, sat down on my father’s name and looked at me.
pt: Ninguém disse nada. O Cinnamon atravessou a primeira página, sentou bem em cima do nome do meu pai e ficou me olhando.

en: I held the crimson bottle up to the lantern while everybody waited. “Hibiscus,” said Vera, “and next week, and something fizzy that I’m not telling you about.”
pt: Ergui o frasco carmim contra a lanterna, enquanto todo mundo esperava. “Hibisco”, disse a Vera, “e a semana que vem, e uma coisa efervescente que eu não vou contar.”

@chapter Hibiscus
en: In the light it looked exactly the way being brave feels, which is to say a little sick.
pt: Na luz, ele tinha a cara exata do que a gente sente quando está sendo corajosa: um enjoozinho.

en: Kwan’s mother came to clear the bowls, read the front page upside down and went away again without a word, which from her is a speech. Jess had her pencil behind her ear. Erik had stopped eating altogether, and Cinnamon’s tail hung over the edge of the table, going to and fro like a pendulum.
pt: A mãe do Kwan veio tirar as tigelas, leu a primeira página de cabeça para baixo e foi embora sem dizer nada, o que, vindo dela, é um discurso. A Jess estava com o lápis atrás da orelha. O Erik tinha parado de comer de vez, e o rabo do Cinnamon pendia da beira da mesa, indo e vindo feito um pêndulo.

option 181 entry=18 order=1 next=19 raises=trust
title: “Print it.” // “Pode imprimir.”

@scene StreetNight
@right Jess
@left Lily
en: We ran off five hundred, and Kwan did the deliveries in eleven minutes. I signed every one. It seemed the least I could do, to ask by name.
pt: Rodamos quinhentas, e o Kwan fez a entrega em onze minutos. Assinei uma por uma. Pedir com o meu nome parecia o mínimo.

@clothes shoes/sandals
en: Kwan’s grandmother lent me her sandals for the walk home, and they slapped past doormat after doormat, each with my name lying on it. Tonight there are lights on all over town, and no sound at all. Somebody has put a stone through our greenhouse. Somebody else has left a cake on the step. Which sort are there more of?
pt: A avó do Kwan me emprestou as sandálias dela para voltar para casa, e elas foram estalando pela rua, capacho atrás de capacho, cada um com o meu nome em cima. Esta noite há luz acesa na cidade inteira, e nenhum som. Alguém jogou uma pedra na nossa estufa. Outro alguém deixou um bolo na porta. De qual tipo será que tem mais?

option 182 entry=18 order=2 next=19
title: “She’s too ill. Not yet.” // “Ela está muito mal. Ainda não.”

@scene KitchenNight
@right none
@left Lily tired
en: I kept seeing those torches coming up our lane, and Gran upstairs, not able to lift a spoon. Whatever she has done, I won’t have that. Jess folded the page up very small, and said she understood, and I think she did.
pt: Eu não parava de ver aquelas tochas subindo a nossa rua, e a vovó lá em cima, sem força para erguer uma colher. Tenha feito o que for, isso eu não aceito. A Jess dobrou a folha bem pequenininha e disse que entendia, e acho que entendia mesmo.

@clothes shoes/sandals
en: Kwan’s grandmother sent me home in her sandals, with soup for Gran that was ready before I’d asked. So it comes down to the people I’ve already let in. I’ve been lying here counting them. Is it enough?
pt: A avó do Kwan me mandou para casa nas sandálias dela, com uma sopa para a vovó que já estava pronta antes de eu pedir. Então vai depender das pessoas em quem já confiei. Estou aqui deitada, contando. Será que dá?
