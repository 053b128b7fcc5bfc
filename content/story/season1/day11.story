entry 11 season=1 day=11 group=11 background=PharmacyNight image=season1_entry11 sound=MainTheme
title: Memory Lane // Rua da Memória
reminder: The lamps are going out in Memory Lane. What will Lily keep? // Os lampiões estão se apagando na Rua da Memória. O que a Lily vai guardar?

@left Lily
@right Vera
en: The jasmine opened tonight. Vera picked the lock of Mum’s pharmacy, although I had the key, and braided my hair to keep it out of the cauldron.
pt: O jasmim abriu esta noite. A Vera arrombou a farmácia da mamãe, embora eu tivesse a chave, e trançou meu cabelo para não cair no caldeirão.

en: The potion is called Memory Lane. Jasmine, poppy, lilac, rain, and one thing that was there at the time. We both looked at Cinnamon.
pt: A poção se chama Rua da Memória. Jasmim, papoula, lilás, chuva e uma coisa que esteve lá. Nós duas olhamos para o Cinnamon.

en: “I promised not to say a word,” he said. “I promised nothing about moulting.” And he left a whisker on the counter and went to look out of the window.
pt: “Prometi não dizer uma palavra”, disse ele. “Não prometi nada sobre soltar pelo.” Deixou um bigode no balcão e foi olhar pela janela.

en: A tiny street appeared in the bottle, with its lamps lit. I drank it.
pt: Uma ruazinha apareceu no frasco, de lampiões acesos. Bebi.

@scene StreetDay
@right none
@left Lily shock
en: I was in a pocket. It smelled of biscuits. There was a striped scarf swinging past, and fairground music, and when I looked up I saw the underside of a chin, and two enormous ears with a small girl steering by them. I was very small, and I had never been so safe.
pt: Eu estava num bolso. Cheirava a biscoito. Um cachecol listrado balançava na minha frente, tocava música de quermesse e, quando olhei para cima, vi um queixo por baixo e duas orelhas enormes, com uma menininha dirigindo por elas. Eu era bem pequena e nunca tinha me sentido tão segura.

@drawing father
@left Lily happy
@chapter MemoryLane
en: He was singing her a song he was obviously making up, about a lily who was silly and lived somewhere hilly. He couldn’t find a fourth rhyme. Mum said “Piccalilli,” and he stopped dead in the street and told her that she was the finest mind of her generation. She had a shadow as long as a summer evening.
pt: Ele cantava para ela uma música obviamente inventada na hora, sobre a Lily que fez xixi no pé de abacaxi. Não achava a rima seguinte. A mamãe disse “Siri”, e ele estacou no meio da rua e declarou que ela era a mente mais brilhante da sua geração. A sombra dela era comprida como uma tarde de verão.

en: Nothing happened. That’s what I can’t get over. It was just a Saturday.
pt: Não aconteceu nada. É isso que eu não supero. Era só um sábado.

en: He had a dark lantern hooked on his belt, and he said he had one to take round at dusk but he’d be back for tea, and to put his cup out.
pt: Ele levava uma lanterna escura no cinto e disse que tinha uma entrega ao entardecer, mas voltava para o chá, e que era para pôr a xícara dele na mesa.

en: Then the lamps started going out, from the far end, and the smell of jasmine came back, as if someone had opened a window.
pt: Aí os lampiões começaram a se apagar, lá do fim da rua, e o cheiro de jasmim voltou, como se alguém tivesse aberto uma janela.

@chapter Jasmine
en: Vera’s voice came from a long way off. “It fades like a dream, kid. You can bring back one thing. Choose, and hold on hard.”
pt: A voz da Vera veio de muito longe. “Some que nem sonho, menina. Dá para trazer uma coisa só. Escolha e segure firme.”

option 111 entry=11 order=1 next=12 sets=keepsake:song
title: Keep his voice // Guardar a voz dele

@scene PharmacyNight
@right Vera serious
@left Lily tired
en: I shut my eyes and listened with my whole skin, and woke on the pharmacy floor, singing. Vera had her scarf stuffed in her mouth, and my braid had come half undone.
pt: Fechei os olhos, escutei com a pele inteira e acordei no chão da farmácia, cantando. A Vera mordia o cachecol, e a minha trança tinha se desfeito pela metade.

@clothes hair/hair05

en: His face has gone; I drew that picture from what I’d babbled. But I have the tune, and the way he went up at the end.
pt: O rosto se foi; fiz aquele desenho com base no que balbuciei. Mas tenho a melodia, e o jeito como ele subia no final.

en: I sang it to Cinnamon four times. He pretended to be asleep for all of them, and his tail kept time.
pt: Cantei para o Cinnamon quatro vezes. Nas quatro ele fingiu dormir, e o rabo dele marcou o compasso.

en: It was only later, while Vera unpicked my braid, that I thought about the lantern. I’ve seen one like it. In this very shop.
pt: Só mais tarde, enquanto a Vera desfazia a minha trança, pensei na lanterna. Já vi uma igual. Nesta mesma loja.

option 112 entry=11 order=2 next=12 sets=keepsake:faces
title: Keep how Mum looked at him // Guardar o olhar da mamãe

@scene PharmacyNight
@right Vera serious
@left Lily tired
en: I turned away from him, which is the hardest thing I’ve ever done, and looked at her. I’d thought my mother was happy. I had never seen her happy. What she is now is only comfortable. It isn’t the same thing at all.
pt: Desviei os olhos dele, a coisa mais difícil que já fiz, e olhei para ela. Eu achava que a minha mãe era feliz. Nunca a tinha visto feliz. O que ela é hoje é só confortável. Não é nem de longe a mesma coisa.

en: I woke on the floor, with my braid half undone. The tune has gone, and I drew that picture from what I’d babbled. But someone in this family knows what she lost.
pt: Acordei no chão, com a trança meio desfeita. A melodia se foi, e fiz aquele desenho com base no que balbuciei. Mas alguém nesta família sabe o que ela perdeu.

@clothes hair/hair05

en: Vera sat on the floor beside me and didn’t say anything for a long time. Then she said, “Yes. That’s how she looked.”
pt: A Vera sentou no chão do meu lado e ficou muito tempo calada. Depois disse: “É. Era assim que ela era.”

en: It was only later, while Vera unpicked my braid, that I thought about the lantern. I’ve seen one like it. In this very shop.
pt: Só mais tarde, enquanto a Vera desfazia a minha trança, pensei na lanterna. Já vi uma igual. Nesta mesma loja.
