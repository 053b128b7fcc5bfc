entry 8 season=1 day=8 group=8 background=School image=season1_entry8 sound=SadTheme
title: The Photograph // A Fotografia
reminder: Jess wants to know why Lily is crying over an old newspaper. // A Jess quer saber por que a Lily está chorando em cima de um jornal velho.

@left Lily
@right Jess serious
en: The old newspapers are kept at the back of Mr Rufus’s room, and nobody gets at them except through Jess, who has the key on a bootlace.
pt: Os jornais velhos ficam no fundo da sala do professor Rufus, e ninguém chega a eles sem passar pela Jess, que usa a chave num cadarço.

en: <<jess|told=She had October out before I’d finished asking, and had brought me her lucky diamond socks to research in.|default=She let me in as a member of the public. The room was freezing, and after a while a pair of diamond socks landed on my desk without comment.>>
pt: <<jess|told=Ela já estava com outubro na mesa antes de eu terminar de pedir, e tinha trazido suas meias da sorte, de losangos, para eu pesquisar direito.|default=Ela me deixou entrar na condição de público em geral. A sala estava gelada e, depois de um tempo, um par de meias de losangos pousou na minha mesa, sem comentários.>>

en: I knew about the flood; we do it every year, with blue crêpe paper. Nine days of rain, the river up to the bridge, and then the sluice burst open by itself and the town was saved. Poppies came up all along the bank. Nobody was hurt.
pt: Da enchente eu sabia; a gente encena todo ano, com papel crepom azul. Nove dias de chuva, o rio na altura da ponte, e aí a comporta se abriu sozinha e a cidade foi salva. Nasceram papoulas na margem inteira. Ninguém se feriu.

en: I was a sandbag three years running. Mum always has a headache that day, and stays at home.
pt: Fui saco de areia três anos seguidos. A mamãe sempre tem dor de cabeça nesse dia e fica em casa.

en: But the paper for that week is full of holes. Not cut out: just blank, as if the ink had lost its nerve. “The whole town mourns,” it says, and then two inches of nothing. “He leaves a,” and nothing. The next week it’s all about a marrow.
pt: Só que o jornal daquela semana é cheio de buracos. Não recortados: em branco, como se a tinta tivesse perdido a coragem. “A cidade inteira chora”, diz, e depois cinco centímetros de nada. “Ele deixa”, e nada. Na semana seguinte, só se fala de uma abóbora.

en: Before that autumn there’s a little column every week called Homecomings, with a list of names and “neighbours are asked to call”. A year later it stops.
pt: Antes daquele outono, toda semana saía uma coluninha chamada Regressos, com uma lista de nomes e “pede-se aos vizinhos que façam uma visita”. Um ano depois, ela some.

en: I turned back to the summer fair, only so as not to be looking at the blanks. And there was Mum, twenty-eight, laughing her head off at someone beside her. And there was me, aged three, with a toffee apple. I had forgotten that I was ever that small.
pt: Voltei até a quermesse do verão, só para não ficar olhando os brancos. E lá estava a mamãe, aos vinte e oito, morrendo de rir de alguém ao lado dela. E lá estava eu, com três anos e uma maçã do amor. Eu tinha esquecido que um dia fui tão pequena.

@chapter Fairygrass2

@drawing photograph
@left Lily shock
en: I’m six feet off the ground. I am sitting on the air, with my fists closed tight round two handfuls of nothing, just where a person’s ears would be.
pt: Estou a quase dois metros do chão. Sentada no ar, com as mãos bem fechadas em dois punhados de nada, exatamente onde ficariam as orelhas de alguém.

en: Whatever I was sitting on was warm, and it was breathing. I could feel it under my knees, slow and careful.
pt: O que quer que estivesse debaixo de mim era quente, e respirava. Eu sentia a respiração sob os joelhos, lenta e cuidadosa.

en: “Lily?” said Jess. “You’re dripping on the archive.” I was, all down the diamond socks.
pt: “Lily?”, disse a Jess. “Você está pingando no acervo.” Estava mesmo, até nas meias de losangos.

@clothes socks/diamonds
en: Jess didn’t say anything. She took off her glasses, which she only does for funerals and maths tests, and waited, the way she waits for a story to get to the point.
pt: A Jess não disse nada. Tirou os óculos, coisa que ela só faz em enterro e prova de matemática, e esperou, do jeito que espera uma matéria chegar aonde interessa.

option 81 entry=8 order=1 next=9 raises=trust
title: Turn the page towards her // Virar a página para ela

@left Lily tired
@right Jess
en: <<jess|told=I couldn’t talk, so I pointed.|default=“It wasn’t chamomile,” I said, and then it all came out, cat and everything. She said “I know, you idiot,” and that was the end of the politeness.>> Jess looked for a long time. She didn’t write anything down. She got out her tape and measured from my shoes to the grass.
pt: <<jess|told=Eu não conseguia falar, então apontei.|default=“Não era camomila”, falei, e aí saiu tudo, com gato e tudo. Ela disse “Eu sei, sua besta”, e lá se foi a educação.>> A Jess olhou por muito tempo. Não anotou nada. Pegou a fita e mediu dos meus sapatos até a grama.

en: “Six foot one,” she said gently. “And he’s leaning towards your mum. You can tell from how you’re tilted.” Behind the place where he would be, the bank was red with poppies.
pt: “Um e oitenta e cinco”, disse, baixinho. “E está inclinado para a sua mãe. Dá para ver pelo jeito como você está torta.” Atrás do lugar onde ele estaria, a margem estava vermelha de papoulas.

@chapter Poppy
en: It’s the first thing I have ever known about my father. Who takes a man out of a photograph?
pt: É a primeira coisa que sei sobre o meu pai. Quem é que tira um homem de uma fotografia?

option 82 entry=8 order=2 next=9
title: Blame the dust, steal the page // Culpar a poeira, roubar a folha

@left Lily tired
@right none
en: I said it was the dust, and when she went for a cloth I tore the page out and put it up my jumper. It’s the only thing of his I’ve got, and he isn’t even in it: only me, in the air, and a bank of poppies behind. I didn’t want anybody else’s eyes wearing it out.
pt: Falei que era a poeira e, quando ela foi buscar um pano, arranquei a folha e enfiei debaixo da blusa. É a única coisa que tenho dele, e ele nem aparece: só eu, no ar, e uma margem de papoulas atrás. Não queria o olho de mais ninguém gastando a foto.

@chapter Poppy
en: Cinnamon came and looked at it with me tonight. He put his paw on a spot halfway up the nothing, where a coat pocket might be. There is a very small kitten there, floating.
pt: À noite, o Cinnamon veio olhar comigo. Pôs a pata num ponto no meio do nada, onde ficaria o bolso de um casaco. Tem um filhotinho ali, flutuando.

en: Who takes a man out of a photograph?
pt: Quem é que tira um homem de uma fotografia?
