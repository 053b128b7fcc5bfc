entry 1 season=1 day=1 group=1 background=Garden image=season1_entry1 sound=MainTheme
title: The Cat Speaks // O Gato Fala
reminder: Gran is waiting by the pear tree. What will Lily say? // A vovó está esperando junto à pereira. O que a Lily vai dizer?

@left Lily happy
en: I turned fifteen today and got three presents: a spotted dress from Mum, this diary from Gran, and a remark from the cat.
pt: Fiz quinze anos hoje e ganhei três presentes: um vestido de bolinhas da mamãe, este diário da vovó e um comentário do gato.

en: “You have jam on your chin,” he said.
pt: “Tem geleia no seu queixo”, ele disse.

@sprite cat
en: I have known Cinnamon all my life. I have told him things. I asked, when I could breathe, how long he had been able to talk.
pt: Conheço o Cinnamon desde que nasci. Já contei coisas para ele. Quando consegui respirar, perguntei desde quando ele sabia falar.

en: “Always. You’ve only just started listening. It’s how it takes the Glowseed women: fifteen, and suddenly they’re witches. Your grandmother will explain tomorrow, with diagrams. Tonight she wants you in bed by nine and nowhere near the garden.”
pt: “Desde sempre. Você é que só agora começou a ouvir. É assim com as Glowseed: fazem quinze anos e, de repente, são bruxas. Sua avó explica amanhã, com diagramas. Hoje ela quer você na cama às nove e bem longe do jardim.”

en: So at ten past nine I was up the pear tree.
pt: Então, às nove e dez eu estava em cima da pereira.

@scene GardenNight
@left Lily serious
@right Rufus serious
en: Mr Rufus came in by the side door. He teaches us history, or did until his wife died in the spring; since then he has mostly looked out of the window. Gran asked him three times if he was sure. Three times he nodded. Then she knelt on the grass behind him, took out the silver shears I have never been allowed to touch, and cut a piece off his shadow.
pt: O professor Rufus entrou pela porta lateral. Ele nos dá aula de História, ou dava, até a mulher morrer na primavera; desde então, mais olha pela janela. A vovó perguntou três vezes se ele tinha certeza. Três vezes ele fez que sim. Aí ela se ajoelhou na grama atrás dele, pegou a tesoura de prata em que nunca pude encostar e cortou um pedaço da sombra dele.

@drawing shears
@right Cordelia serious
en: The piece stood up. It looked back at him. Gran led it to the old iron gate at the bottom of the garden, the one with nothing behind it but nettles, and posted it between the bars like a letter.
pt: O pedaço ficou de pé. Olhou para ele. A vovó o levou até o velho portão de ferro do fundo do jardim, aquele que só tem urtiga atrás, e o enfiou entre as grades feito uma carta.

en: Mr Rufus blew his nose and seemed surprised to find his face wet. He admired the dahlias. On the way out he noticed the wedding ring on his finger, and I heard him say, quite cheerfully, “Now where did I pick that up?”
pt: O professor assoou o nariz e pareceu surpreso de achar o rosto molhado. Elogiou as dálias. Na saída, reparou na aliança em seu dedo, e eu o ouvi dizer, todo animado: “Ué, onde foi que arranjei isto?”

@left Lily shock
@clothes top/dresspolka
en: I sat very still in my birthday dress, spots and all. Everyone says Fairygrass is the happiest town in the hills. It’s on the tea towels. I had never once wondered why.
pt: Fiquei imóvel no meu vestido de aniversário, de bolinhas e tudo. Todo mundo diz que Fairygrass é a cidade mais feliz da serra. Está escrito nos panos de prato. Eu nunca tinha me perguntado por quê.

en: Gran wiped the shears and came slowly up the path. Right underneath me, she stopped.
pt: A vovó limpou a tesoura e veio subindo devagar. Bem embaixo de mim, parou.

en: “The pears are heavy this year,” she said, to nobody.
pt: “As peras estão pesadas este ano”, disse ela, para ninguém.

option 11 entry=1 order=1 next=2 sets=spied:confessed
title: Climb down and own up // Descer e confessar

@left Lily serious
@right Cordelia
en: I came down faster than I meant to. “What did you do to him?”
pt: Desci mais rápido do que pretendia. “O que a senhora fez com ele?”

en: “What he asked. I am the Moonwarden, Lily. When people have more than they can carry, I take it off them.” She picked a leaf out of my hair. “He’ll sleep tonight. He hasn’t since April.”
pt: “O que ele pediu. Eu sou a Guardiã da Lua, Lily. Quando alguém tem mais do que aguenta carregar, eu tiro o peso.” Ela catou uma folha do meu cabelo. “Hoje ele vai dormir. Não dorme desde abril.”

@chapter Glowseed

en: It sounded so kind that I felt ashamed. It was only on the stairs, with the landing lamp behind me, that I looked at my own shadow. There is a notch in it, just by the heart. A small, neat, old one.
pt: Soou tão bondoso que fiquei com vergonha. Só na escada, com a luz do corredor nas costas, é que olhei para a minha própria sombra. Falta um pedacinho nela, perto do coração. Um corte pequeno, caprichado e antigo.

option 12 entry=1 order=2 next=2 sets=spied:hid
title: Keep still. Be a pear. // Ficar imóvel. Ser uma pera.

@left Lily serious
@right none
en: I was a pear for eleven minutes. When Gran had gone in, I crept down to the gate. It has a padlock as big as a loaf, and the air between the bars was cold, and somehow crowded.
pt: Fui uma pera por onze minutos. Quando a vovó entrou, fui de fininho até o portão. Ele tem um cadeado do tamanho de um pão, e o ar entre as grades era frio e, não sei como, lotado.

en: “She’s the Moonwarden,” said Cinnamon from the wall. “People bring her what they can’t bear. Don’t stand with your back to the moon.”
pt: “Ela é a Guardiã da Lua”, disse o Cinnamon, de cima do muro. “As pessoas trazem o que não conseguem suportar. Não fique de costas para a lua.”

@chapter Glowseed

en: So of course I did, and looked at my own shadow. There is a notch in it, just by the heart. A small, neat, old one.
pt: Claro que fiquei, e olhei para a minha própria sombra. Falta um pedacinho nela, perto do coração. Um corte pequeno, caprichado e antigo.
