entry 3 season=1 day=3 group=3 background=School image=season1_entry3 sound=HappyTheme02
title: Jess Measures Up // Jess Tira Medidas
reminder: Jess has her pencil out. Does Lily tell her the truth? // A Jess já está de lápis na mão. A Lily vai contar a verdade?

@left Lily
@right Rufus
en: Mr Rufus is back, and he’s wonderful. He did the whole Turnip Rebellion with voices. Everybody said how nice it was to see him himself again.
pt: O professor Rufus voltou, e está ótimo. Fez a Revolta dos Nabos inteira, com vozes. Todo mundo comentou como era bom ver que ele voltou a ser ele mesmo.

en: I couldn’t laugh. I have the blue cup in my sock drawer, rolled up in my striped pair, and I kept thinking about it. Also, he has stopped wearing the ring.
pt: Não consegui rir. Escondi a xícara azul na gaveta, enrolada nas meias listradas, e não parava de pensar nela. Além disso, ele tirou a aliança.

@right Erik serious
en: There’s a new boy, Erik Umbrae, who is mostly fringe. He was put next to me. When the sun came round to our side I glanced at the floor, as I now do about forty times a day, and he had two shadows. One was his. The other was an old woman with a shopping basket.
pt: Tem um aluno novo, Erik Umbrae, que é quase todo franja. Sentaram o menino do meu lado. Quando o sol bateu na nossa fileira, olhei para o chão, como agora faço umas quarenta vezes por dia, e ele tinha duas sombras. Uma era dele. A outra era de uma velhinha com uma cesta de feira.

@drawing twoshadows
en: “She’s not mine,” he muttered. “I’m only minding her.” Then he stared at me for so long that I checked my chin for jam. “You’ve got the ears,” he said, and went red, and wouldn’t speak again.
pt: “Não é minha”, resmungou. “Só estou tomando conta.” Depois me encarou tanto que conferi se tinha geleia no queixo. “Você tem as orelhas”, disse, e ficou vermelho, e não abriu mais a boca.

@right Jess serious
en: At break Jess dragged me behind the honeysuckle. Jess is my best friend and the editor, reporter and readership of the school paper. She had a tape measure.
pt: No recreio, a Jess me arrastou para trás da madressilva. A Jess é minha melhor amiga e também editora, repórter e público leitor do jornal da escola. Estava com uma fita métrica.

en: She once brought down a dinner lady with a single pie chart. I love her, and I have never been so sorry to see anybody.
pt: Ela já derrubou uma merendeira com um único gráfico de pizza. Eu a adoro, e nunca lamentei tanto encontrar alguém.

en: “It began as a sundial project,” she said. “Lily, a hundred and six people in this town have shadows too small for them. On Friday Mr Rufus’s was normal. Today it’s nine inches short. And every one of them was last seen, looking miserable, going up your lane.”
pt: “Começou como um trabalho sobre relógio de sol”, disse ela. “Lily, cento e seis pessoas nesta cidade têm a sombra pequena demais. Na sexta, a do professor Rufus estava normal. Hoje faltam vinte e três centímetros. E todas foram vistas, arrasadas, subindo a sua rua.”

@left Lily shock
en: I thought of the blue cup in my striped socks at home. Gran’s first rule, diagram two, is that we never tell. Jess’s first rule is that we always do; we swore it at six, with spit.
pt: Pensei na xícara azul lá em casa, dentro das meias listradas. A primeira regra da vovó, diagrama dois, é nunca contar. A primeira regra da Jess é contar sempre; juramos aos seis anos, com cuspe.

@clothes socks/stripes

en: “So I’m asking you,” she said, “before I ask anybody else.”
pt: “Então estou perguntando para você”, disse ela, “antes de perguntar para qualquer outro.”

option 31 entry=3 order=1 next=4 sets=jess:told
title: Tell her everything // Contar tudo

@left Lily happy
@right Jess
en: I told her. To prove it I put a ring round her sandwich, and she spent the rest of break trying to stab it with a pencil, radiant with joy, while the bees went in and out of the honeysuckle as if nothing had happened.
pt: Contei. Para provar, pus um anel em volta do sanduíche dela, e ela passou o resto do recreio tentando espetar com o lápis, radiante, enquanto as abelhas entravam e saíam da madressilva como se nada tivesse acontecido.

@chapter Honeysuckle

en: “Off the record,” she said at last, and it cost her something. Then she turned back a page. “There’s one I didn’t want to show you. The shortest in town, by miles. There’s hardly any of it left.”
pt: “Fica em off”, disse por fim, e deu para ver que custou. Depois voltou uma página. “Tem uma que eu não queria mostrar. A menor da cidade, de longe. Quase não sobrou nada.”

en: She had underlined it twice. Rose Glowseed, pharmacist. What could have happened to my mother?
pt: Estava sublinhado duas vezes. Rose Glowseed, farmacêutica. O que pode ter acontecido com a minha mãe?

option 32 entry=3 order=2 next=4 sets=jess:lied
title: Say Gran sells herbal tea // Dizer que a vovó vende chá

@left Lily tired
en: “They come for chamomile,” I said, and picked a honeysuckle flower to suck the end of it, as if I hadn’t a care in the world. “Maybe you’re holding the tape wrong.”
pt: “Eles vão buscar camomila”, eu disse, e arranquei uma flor de madressilva para chupar o néctar, como quem não tem preocupação nenhuma na vida. “Vai ver você está segurando a fita errado.”

@chapter Honeysuckle

en: Jess looked at me through her glasses, and then over them. “Maybe I am,” she said politely. She has never been polite to me before. It was horrible.
pt: A Jess me olhou pelos óculos, depois por cima deles. “Vai ver estou”, disse, educadamente. Ela nunca tinha sido educada comigo. Foi horrível.

en: She left her list on the wall, and I don’t think it was by accident. The shortest shadow in town is underlined twice. Rose Glowseed, pharmacist. What could have happened to my mother?
pt: Ela deixou a lista em cima do muro, e acho que não foi sem querer. A menor sombra da cidade está sublinhada duas vezes. Rose Glowseed, farmacêutica. O que pode ter acontecido com a minha mãe?
