entry 17 season=1 day=17 group=17 background=GardenNight image=season1_entry17 sound=BattleTheme when=gran:forgiven
title: The Padlock // O Cadeado
reminder: Gran is down, and the gate is swinging open. // A vovó caiu, e o portão está se abrindo.

@left Lily serious
@right Cordelia
en: Since our talk Gran has let me do the gate with her. She even lent me her patched old gardening hat, which from her is practically a sonnet.
pt: Desde a nossa conversa, a vovó me deixa cuidar do portão com ela. Até me emprestou o velho chapéu remendado de jardinagem, o que, vindo dela, é praticamente um soneto.

en: We’d woven holly through the bars and were having a rest on the bench. The moon is nearly full. She was telling me how my father asked for Mum’s hand, and got the wrong window, and proposed very movingly to Gran. She hasn’t been able to tell anyone for twelve years, and the stories are coming out of her like clothes out of a trunk.
pt: Tínhamos trançado azevinho nas grades e descansávamos no banco. A lua está quase cheia. Ela me contava como meu pai foi pedir a mão da mamãe, errou de janela e se declarou, de forma muito comovente, para a vovó. Faz doze anos que não pode contar nada a ninguém, e as histórias vão saindo dela como roupa de baú.

en: “What did you say?” I asked. Gran said that she had told him she would think it over, and had let him stand in the rain for a bit.
pt: “E o que a senhora respondeu?”, perguntei. A vovó disse que respondeu que ia pensar no caso, e que o deixou um tempinho na chuva.

en: He came back the next night with a ladder, to the right window this time, and Mum said yes before he was halfway up. He went down again so fast that he forgot the ladder, and it leaned on the house all winter, and Gran grew sweet peas up it out of spite, and wouldn’t let anybody take it down.
pt: Ele voltou na noite seguinte com uma escada, agora na janela certa, e a mamãe disse sim antes de ele chegar na metade. Desceu tão depressa que esqueceu a escada, que ficou encostada na casa o inverno inteiro, e a vovó plantou ervilha-de-cheiro subindo por ela, de pirraça, e não deixou ninguém tirar.

en: Then I asked about the hat. It has been through two floods and a goat, she said, and every patch is a story. The goat one has a county fair in it, and a vicar, and a prize marrow, and a hat that was briefly somebody’s lunch, and she had got as far as the vicar, who by then was on the roof of the cake tent, when the bench gave a little shiver under us.
pt: Aí perguntei do chapéu. Já passou por duas enchentes e por um bode, disse ela, e cada remendo é uma história. A do bode tem uma feira, um padre, uma abóbora premiada e um chapéu que por uns minutos virou almoço, e ela tinha acabado de chegar no padre, que a essa altura estava no telhado da barraca de bolos, quando o banco deu uma tremidinha debaixo de nós.

@clothes hat/witchrag
@left Lily shock
@right Cordelia serious
en: She was laughing when the padlock broke.
pt: Ela estava rindo quando o cadeado quebrou.

en: It went like a gunshot. The gate swung a foot, and the dark behind it leaned. Gran was up before I’d turned my head, with both hands out, and she stopped it, all four hundred of them, the way she must have stopped the river. I could hear her counting under her breath.
pt: Foi como um tiro. O portão abriu dois palmos, e o escuro lá atrás se inclinou. Antes que eu virasse a cabeça, a vovó já estava de pé, com as duas mãos estendidas, e segurou tudo, as quatrocentas, como deve ter segurado o rio. Eu a ouvia contar baixinho.

en: At thirty-one she said, in quite an ordinary voice, “Lily, I believe I need some help.” It’s the first time she has ever said it. Then she folded up on the grass.
pt: No trinta e um ela disse, com a voz mais normal do mundo: “Lily, creio que preciso de ajuda.” Foi a primeira vez na vida. Depois se dobrou sobre a grama.

@right none
en: I pushed Gran’s old hat out of my eyes. Her lips were blue. The curing cordial was on the kitchen shelf, forty steps away. The gate was opening, and the holly on the bars was smoking where the dark leaned on it, and the first of them already had a foot on the path, and down the hill the whole town was asleep with no idea what was coming.
pt: Tirei o chapéu velho da vovó da frente dos olhos. Os lábios dela estavam roxos. O xarope de cura ficava na prateleira da cozinha, a quarenta passos. O portão se abria, o azevinho das grades fumegava onde o escuro fazia força, a primeira já tinha um pé no caminho, e lá embaixo a cidade inteira dormia sem ideia do que vinha.

@chapter Holly
en: “Gate,” Gran whispered. “Never mind me. Gate.” I have never in my life wanted so badly to be two people.
pt: “O portão”, sussurrou a vovó. “Me deixe. O portão.” Nunca na vida quis tanto ser duas pessoas.

option 171 entry=17 order=1 next=18 spell=Protectio
title: Ring the gate, as she says // Cercar o portão, como ela pede

@left Lily tired
@right Rose serious
en: I drew the biggest ring of my life, and screamed for Mum while I held it. She came in her dressing gown, with the cordial and her own black bag. <<mum|told=She read her wrist, looked at Gran, and said, “We are going to have a talk, Mother, so you had better live.”|default=She never even glanced at the gate; her eyes slid off it.>>
pt: Tracei o maior anel da minha vida e gritei pela mamãe enquanto o segurava. Ela veio de roupão, com o xarope e a maleta preta. <<mum|told=Leu o pulso, olhou para a vovó e disse: “Nós vamos ter uma conversa, mãe, então trate de viver.”|default=Nem olhou para o portão; os olhos escorregavam dele.>>

@chapter Curing

en: Gran will live, but those minutes took the strength out of her legs, perhaps for good. Vera says my ring will last two nights. Guess what’s in two nights?
pt: A vovó vai viver, mas aqueles minutos tiraram a força das pernas dela, talvez para sempre. A Vera diz que meu anel dura duas noites. Adivinha o que tem daqui a duas noites?

option 172 entry=17 order=2 next=18
title: Run for the cordial // Correr atrás do xarope

@left Lily tired
@right Vera serious
en: I’m not losing anyone else to the good of the town. Eighty steps to the cordial and back, and a spoon between her teeth, and the colour crept back.
pt: Não vou perder mais ninguém pelo bem da cidade. Oitenta passos até o xarope e de volta, uma colher entre os dentes dela, e a cor foi voltando.

@chapter Curing

en: Nine got out before Vera came over the wall and jammed the gate with her motorbike. We could hear where they went: a light going on, and then a cry, street after street.
pt: Nove escaparam antes de a Vera pular o muro e escorar o portão com a moto. Dava para ouvir aonde iam: uma luz se acendendo, depois um grito, rua após rua.

en: “Disobedient,” Gran murmured, holding my hand very tight. Vera says the bike will last two nights. Guess what’s in two nights?
pt: “Desobediente”, murmurou a vovó, apertando muito a minha mão. A Vera diz que a moto aguenta duas noites. Adivinha o que tem daqui a duas noites?

entry 117 season=1 day=17 group=17 background=KitchenNight image=season1_entry17 sound=ThrillerTheme when=gran:unforgiven
title: The Empty Hat // O Chapéu Vazio
reminder: Gran has gone through the gate alone. // A vovó atravessou o portão sozinha.

@left Lily angry
en: I haven’t spoken to Gran for three days. It’s hard work in a small house. We pass the salt by leaving it in places.
pt: Faz três dias que não falo com a vovó. Dá trabalho, numa casa pequena. Ninguém passa o sal: a gente larga o saleiro onde a outra vai achar.

en: This morning there was a boiled egg at my place with the top already off, the way I liked it when I was six. I left it there. I was quite proud of that at the time, and I went over it several times at school.
pt: Hoje de manhã havia no meu lugar um ovo quente já sem a tampinha, do jeito que eu gostava aos seis anos. Deixei lá mesmo. Na hora fiquei bem orgulhosa disso, e repassei a cena várias vezes na escola, para saborear.

en: Tonight I came down late and found the kitchen scrubbed. The jam had all been labelled. On the table was a bottle of curing cordial, with a note: “For whoever needs it. The boiler wants kicking on the left.” Beside it lay the shears.
pt: Hoje desci tarde e encontrei a cozinha areada. Todas as geleias tinham rótulo. Na mesa havia um vidro de xarope de cura, com um bilhete: “Para quem precisar. O aquecedor pega com um chute do lado esquerdo.” Ao lado, a tesoura.

@left Lily shock
en: “I’ve been yowling for ten minutes,” said Cinnamon. “You had your pillow over your head. She thinks that it can be held from the inside.”
pt: “Estou miando há dez minutos”, disse o Cinnamon. “Você estava com o travesseiro na cabeça. Ela acha que dá para segurar pelo lado de dentro.”

@scene GardenNight
en: The padlock was on the grass in two halves. It had burst at last, and she hadn’t called me, because I had made it clear that she had no right to. Her patched old gardening hat was hanging on the gatepost. She’d woven holly through the bars, and gone in, and pulled the gate shut behind her.
pt: O cadeado estava na grama, em duas metades. Tinha enfim estourado, e ela não me chamou, porque eu deixara bem claro que ela não tinha esse direito. O velho chapéu remendado de jardinagem estava pendurado no batente. Ela havia trançado azevinho nas grades, entrado e fechado o portão atrás de si.

@right Cordelia serious
en: I could see her through the leaves, with her arms hooked through the iron and her back to the whole weight of them. She was turning grey from the feet up. I don’t mean pale. I could see the bars through her skirt.
pt: Eu a via por entre as folhas, os braços enganchados no ferro, de costas para o peso de todas elas. Estava ficando cinza dos pés para cima. Não digo pálida. Dava para ver as grades através da saia.

@clothes hat/witchrag
en: “Go to bed, Lily,” she said, through the holly. “This is quite a sensible arrangement. You were perfectly right, and it saves you having to decide.”
pt: “Vá dormir, Lily”, disse, por entre o azevinho. “É um arranjo bastante sensato. Você tinha toda a razão, e assim não precisa decidir.”

en: I am still angry. I want that written down.
pt: Continuo com raiva. Quero que fique registrado.

en: I was so angry that I could hardly see the latch, or the gate, or her. My breath hung white in front of me, and hers came through the holly thinner than mine, and slower.
pt: Era tanta raiva que eu mal enxergava o trinco, o portão, ela. A minha respiração saía branca, e a dela atravessava o azevinho mais fina que a minha, e mais lenta.

en: The holly had gone stiff with frost where her hands were, and little by little it was turning grey too, leaf by leaf, as if whatever was happening to her were spreading into everything she had touched.
pt: Onde estavam as mãos dela, o azevinho tinha endurecido de geada e pouco a pouco também ia ficando cinzento, folha por folha, como se o que acontecia com ela estivesse passando para tudo o que ela tinha tocado.

en: The latch was as cold as the bars, and I stood there with my hand on it.
pt: O trinco estava frio como as grades, e eu fiquei ali com a mão nele.

@chapter Holly
en: Behind me the kitchen light was still on, and the shears were still on the table.
pt: Atrás de mim, a luz da cozinha continuava acesa, e a tesoura continuava em cima da mesa.

option 176 entry=117 order=1 next=18 spell=Protectio
title: Ring her, and drag her out // Cercar a vovó e puxar para fora

@left Lily angry
en: I put the ring round the pair of us, hauled her out by the shawl, and left it wedged in the gateway like a cork. Then I poured cordial into her until I couldn’t see the lawn through her.
pt: Pus o anel em volta de nós duas e arranquei a vovó de lá pelo xale. O anel ficou para trás, entalado no portão feito rolha. Depois despejei xarope nela até não enxergar mais o gramado do outro lado.

@chapter Curing

en: “You don’t get to vanish,” I said. “Nobody else in this family is going to vanish. You can stay here and be shouted at.”
pt: “A senhora não tem o direito de sumir”, falei. “Ninguém mais nesta família vai sumir. Vai ficar aqui e ouvir desaforo.”

en: “Very well,” she said meekly. The ring should last two nights. Guess what’s in two nights?
pt: “Está bem”, disse ela, mansinha. O anel deve durar duas noites. Adivinha o que tem daqui a duas noites?

option 177 entry=117 order=2 next=18
title: Wake Mum // Acordar a mamãe

@right Rose serious
@left Lily tired
en: Gran would never come out for me. <<mum|told=Mum read her wrist on the way down the garden. “I know what you did, Mother,” she said, “and I want you where I can see you.”|default=Mum couldn’t keep her eyes on the gate, so she shut them. “I don’t know what this is about, Mother,” she said, “but I’ve lost enough. I have a list.”>> And she put her arm in up to the shoulder, and waited until Gran took it, and then made her drink the cordial to the last drop.
pt: Por mim a vovó nunca sairia. <<mum|told=A mamãe leu o pulso enquanto descia o jardim. “Eu sei o que a senhora fez, mãe”, disse, “e quero a senhora onde eu possa ver.”|default=A mamãe não conseguia fixar os olhos no portão, então os fechou. “Não sei do que se trata, mãe”, disse, “mas já perdi o bastante. Tenho uma lista.”>> E enfiou o braço até o ombro, e esperou até a vovó segurar, e depois a fez tomar o xarope até a última gota.

@chapter Curing

en: Vera has jammed the gate with her motorbike. She says it will last two nights. Guess what’s in two nights?
pt: A Vera escorou o portão com a moto. Diz que aguenta duas noites. Adivinha o que tem daqui a duas noites?
