entry 9 season=1 day=9 group=9 background=StreetNight image=season1_entry9 sound=MainTheme
title: The Waltz // A Valsa
reminder: The waltz is nearly over, and Mr Rufus is crossing the square. // A valsa está no fim, e o professor Rufus vem atravessando a praça.

@left Lily
@right Cordelia serious
en: One got out last night, a new one, and Gran can’t leave the gate. So she taught me Luminus in ten minutes and sent me to fetch it, like a loaf.
pt: Ontem à noite uma escapou, das novas, e a vovó não pode largar o portão. Então me ensinou o Luminus em dez minutos e me mandou ir atrás dela, como quem manda buscar pão.

en: “Moonlight in the hand. It will back away from you; walk it home. And Lily, this one is only nine days old. It still has all its edges. On no account let it touch him.”
pt: “Luar na mão. Ela vai recuar; venha tocando até aqui. E, Lily, essa só tem nove dias. Ainda está com todas as pontas. De jeito nenhum deixe que encoste nele.”

@right none
en: It was the night of the Pensioners’ Dance, so I went in Mum’s old dancing shoes, as a disguise. By eleven the band had gone and left a gramophone running. I thought the bandstand was empty until I looked at the floor.
pt: Era a noite do Baile da Saudade (sim, o nome é esse), então fui disfarçada com os velhos sapatos de dança da mamãe. Às onze, a banda já tinha ido embora e deixado uma vitrola tocando. Achei que o coreto estava vazio até olhar para o chão.

@drawing waltz
en: It was Mr Rufus’s shadow, waltzing. It had its arms round someone small and stout who wasn’t there. Every eighth bar it did a little hop, to get its foot out of the way, because in forty-six years she had never once got that step right.
pt: Era a sombra do professor Rufus, valsando. Abraçava alguém baixinha e roliça que não estava ali. A cada oito compassos dava um pulinho para tirar o pé da frente, porque em quarenta e seis anos ela nunca acertou aquele passo.

en: I remember Mrs Rufus. She used to bring his sandwiches to school and shout at him through the window.
pt: Eu me lembro da dona Marta. Ela levava o sanduíche dele à escola e ralhava com ele pela janela.

@left Lily serious
@right Rufus
en: “Good evening, Miss Glowseed! What splendid shoes.” He had stayed to stack the chairs. “Do you know, I can’t think why I come to these things. I don’t dance.” He stood listening, with his head on one side. “What a pretty tune. It makes me feel as if I’d left something on the stove.”
pt: “Boa noite, senhorita Glowseed! Que sapatos esplêndidos.” Ele tinha ficado para empilhar as cadeiras. “Sabe que não entendo por que venho a essas coisas? Eu nem danço.” Ficou escutando, de cabeça inclinada. “Que música bonita. Me dá a sensação de ter esquecido alguma coisa no fogo.”

@clothes shoes/heels

en: The shadow had stopped. It came to the top of the steps and held out its hand.
pt: A sombra tinha parado. Veio até o alto da escadinha e estendeu a mão.

en: He asked for this. He was asked three times. He has slept every night since, and he does voices. And on the eighth bar, standing there on the cobbles with a chair in each hand, he hopped.
pt: Ele pediu aquilo. Perguntaram três vezes. Desde então dorme toda noite e dá aula com vozes. E no oitavo compasso, ali parado no calçamento com uma cadeira em cada mão, ele deu um pulinho.

option 91 entry=9 order=1 next=10 spell=Luminus sets=rufus:banished
title: Drive it back, as he wished // Mandar de volta, como ele quis

@left Lily tired
en: It was his choice, and I had no right to unmake it. I filled my hand with moonlight and stepped between them.
pt: A escolha era dele, e eu não tinha o direito de desfazer. Enchi a mão de luar e me pus entre os dois.

@chapter LuminusProtect

en: The shadow didn’t fight. It bowed to its partner, saw her to a seat, and walked ahead of me all the way up the lane.
pt: A sombra não resistiu. Fez uma reverência para a parceira, acompanhou a dama até uma cadeira e subiu a rua inteira na minha frente.

en: “What a good torch,” Mr Rufus called after me. Behind us I heard him lift the needle off the record. I did the right thing, didn’t I?
pt: “Que lanterna boa!”, gritou o professor. Atrás de nós, ouvi quando ele tirou a agulha do disco. Eu fiz a coisa certa, não fiz?

option 92 entry=9 order=2 sets=rufus:returned
title: Put my hand in my pocket // Pôr a mão no bolso

@right Rufus serious
en: I let the light go out. The shadow came down the steps one at a time, and stopped just short of his shoes. It seemed to need something from me.
pt: Deixei a luz apagar. A sombra desceu os degraus um a um e parou a um dedo dos sapatos dele. Parecia precisar de alguma coisa de mim.

@chapter LuminusProtect

en: “Miss Glowseed,” said Mr Rufus, not cheerful at all now, “there’s something there, isn’t there? Is it going to hurt?”
pt: “Senhorita Glowseed”, disse o professor, já sem alegria nenhuma, “tem alguma coisa aí, não tem? Vai doer?”

option 93 under=92 order=1 next=10 raises=trust
title: “Yes. Her name was Marta.” // “Vai. O nome dela era Marta.”

en: He put the chairs down. “Marta,” he said, trying it. “Was she worth it?” I said that he had hopped. He thought about that, and straightened his bow tie, and stepped forward.
pt: Ele pousou as cadeiras. “Marta”, disse, experimentando. “Ela valia a pena?” Falei que ele tinha dado o pulinho. Ele pensou, ajeitou a gravata-borboleta e deu um passo à frente.

en: I didn’t know a person could make that sound. I sat with him on the steps until the record ran down. What have I done?
pt: Eu não sabia que uma pessoa podia fazer aquele som. Fiquei com ele na escadinha até a corda da vitrola acabar. O que foi que eu fiz?

option 94 under=92 order=2 next=10
title: “Only for a moment.” // “Só um pouquinho.”

en: It’s what Mum says before an injection. He smiled at me, trustingly, and stepped forward.
pt: É o que a mamãe diz antes da injeção. Ele sorriu para mim, confiante, e deu um passo à frente.

en: It wasn’t a moment. I didn’t know a person could make that sound. He went down on his knees on the cobbles, saying “Marta, Marta, I put you down, I put you down somewhere,” and I ran for the doctor. What have I done?
pt: Não foi um pouquinho. Eu não sabia que uma pessoa podia fazer aquele som. Ele caiu de joelhos no calçamento, repetindo “Marta, Marta, eu larguei você, larguei você em algum lugar”, e eu corri atrás do médico. O que foi que eu fiz?
