entry 19 season=1 day=19 group=19 background=GardenNight image=season1_entry19 sound=BattleTheme
title: The Eclipse // O Eclipse
reminder: The moon is coming back. It’s now or never. // A lua está voltando. É agora ou nunca.

@left Lily serious
@right Cordelia serious
en: I am going to write this down in order, because whatever else happens in this family, somebody is going to have written it down.
pt: Vou escrever tudo na ordem porque, aconteça o que acontecer nesta família, alguém vai ter deixado por escrito.

en: Vera carried Gran out to the bench. She took the Warden’s moonstone from her own neck and put it round mine. <<gran|forgiven=“I would seal it,” she said. “But I have been wrong before, and you were nice about it.”|default=“I would seal it,” she said. “But you know what my opinion is worth.”>> Mum stood by the pear tree, <<mum|told=reading her wrist.|default=under the impression that we’d come out to see the moon.>>
pt: A Vera carregou a vovó até o banco. Ela tirou do pescoço a pedra da lua da Guardiã e a pôs no meu. <<gran|forgiven=“Eu selaria”, disse. “Mas já errei antes, e você foi gentil a respeito.”|default=“Eu selaria”, disse. “Mas você sabe quanto vale a minha opinião.”>> A mamãe ficou junto à pereira, <<mum|told=lendo o pulso.|default=achando que tínhamos saído para ver a lua.>>

en: At ten past eleven something took a bite out of it. By midnight it was the colour of an old penny.
pt: Às onze e dez, alguma coisa deu uma mordida nela. À meia-noite, estava da cor de uma moeda velha de cobre.

@drawing eclipse
@right Dravus serious
en: Dravus came through the side door and said two words, and every lamp in Fairygrass went out. The gate began to scream. He walked down the path with one hand raised, already tracing the first curve of a heart.
pt: Dravus entrou pela porta lateral, disse duas palavras, e todas as luzes de Fairygrass se apagaram. O portão começou a gritar. Ele veio pelo caminho com a mão erguida, já traçando a primeira curva de um coração.

en: I drank the crimson bottle and got in his way. <<dravus|promised=“You promised,” he said. I said I had promised not to help Gran, and that this was me.|default=“You said not by force,” he said. “Have you found another way, in six days, that I missed in twelve years?”>>
pt: Bebi o frasco carmim e me pus na frente dele. <<dravus|promised=“Você prometeu”, disse ele. Respondi que tinha prometido não ajudar a vovó, e que aquilo era por minha conta.|default=“Você disse que à força não”, falou ele. “Achou em seis dias um jeito que eu não vi em doze anos?”>>

en: “Somebody has to know,” he said. “He was so funny, and nobody knows.”
pt: “Alguém tem que saber”, disse. “Ele era tão engraçado, e ninguém sabe.”

@left Lily tired
en: “I know,” I said. <<keepsake|song=And I sang it. The lily who was silly, going up at the end, in front of everyone.|default=And I told him how Mum had looked, on a Saturday, when his brother couldn’t find a rhyme.>> His hand stayed in the air with half a heart hanging from it. Then Erik came and took hold of it, and pulled it gently down.
pt: “Eu sei”, falei. <<keepsake|song=E cantei. A do pé de abacaxi, subindo no final, na frente de todo mundo.|default=E contei como a mamãe olhava para o irmão dele, num sábado, quando ele não achava uma rima.>> A mão dele ficou no ar, com meio coração pendurado. Então o Erik veio, segurou a mão do pai e foi baixando devagar.

@right none
@left Lily serious
@chapter AverttiLucen
en: That left the gate. The top hinge had gone. I looked over the wall, down the dark lane, and <<trust|ge_5=there were candles in it. Dozens, coming up the hill, and more behind.|lt_5=there was nobody in it but Jess and a hare. Well, I hadn’t let many people in.>>
pt: Faltava o portão. A dobradiça de cima já era. Olhei por cima do muro, para a rua escura, e <<trust|ge_5=havia velas. Dezenas, subindo a ladeira, e mais atrás.|lt_5=só havia a Jess e uma lebre. Bom, eu não tinha confiado em muita gente.>>

en: A thread of white showed at the edge of the moon.
pt: Um fio branco surgiu na beira da lua.

en: Mum’s shadow was at the front, with her face between the bars. She wasn’t pushing. She was just looking at Mum.
pt: A sombra da mamãe estava na frente, com o rosto entre as grades. Não empurrava. Só olhava para a mamãe.

en: “Warden,” said Cinnamon. “Whenever you’re ready.” I closed my hand round the moonstone.
pt: “Guardiã”, disse o Cinnamon. “Quando quiser.” Fechei a mão em volta da pedra da lua.

en: It was warm, as if somebody had been holding it for me all night. The light in it came and went with my heartbeat.
pt: Estava morna, como se alguém a tivesse segurado para mim a noite inteira. A luz dentro dela ia e vinha com as batidas do meu coração.

en: Vera’s crimson bottle was still fizzing somewhere behind my ribs.
pt: O frasco vermelho da Vera ainda borbulhava em algum lugar atrás das minhas costelas.

@chapter Enhancing
en: For the first time in my life I wasn’t frightened of anything at all, which I think was the hibiscus talking, and I knew it would wear off, and I meant to use every drop of it first.
pt: Pela primeira vez na vida eu não tinha medo de nada, o que acho que era coisa do hibisco, e eu sabia muito bem que ia passar, e pretendia aproveitar cada gota antes disso.


option 191 entry=19 order=1 next=20 spell=Luminus sets=ending:sealed
title: Seal it for ever // Selar para sempre

@left Lily tired
@right Rose
en: I thought of the bridge. I could gamble with a lot of things, but it turned out that I couldn’t gamble with her. The moonstone had gone cold in my fist.
pt: Pensei na ponte. Eu podia apostar muita coisa, mas descobri que não conseguia apostar a minha mãe. A pedra da lua tinha esfriado no meu punho.

@clothes neck/charmstone

en: I caught the first of the moonlight and ran it down the bars like solder. Mum’s shadow watched me do it. Just before the last gap closed she nodded, the way Mum does when I’ve brought home a bad mark and done my best.
pt: Apanhei o primeiro luar e o corri pelas grades como solda. A sombra da mamãe ficou me vendo fazer. Pouco antes de a última fresta fechar, ela assentiu, como a mamãe faz quando tiro nota baixa tendo dado o meu melhor.

en: The lamps came on again. “Wasn’t that pretty?” said Mum.
pt: As luzes voltaram. “Que bonito, não foi?”, disse a mamãe.

option 192 entry=19 order=2
title: Let them go home // Deixar que voltem para casa

@right Rose serious
en: “Mum,” I said. “It’s going to hurt. Are you sure?” I asked her three times, as it should have been done. The moonstone was warm in my hand, as if it agreed.
pt: “Mãe”, falei. “Vai doer. Você tem certeza?” Perguntei três vezes, como devia ter sido feito. A pedra da lua estava quente na minha mão, como se concordasse.

@clothes neck/charmstone

en: <<mum|told=She didn’t need to look at her wrist.|default=She didn’t know what I meant, and then she saw who was looking at her through the bars, and I think she did.>> “Yes,” she said. “Yes. Lily, for heaven’s sake, yes.”
pt: <<mum|told=Ela nem precisou olhar o pulso.|default=Ela não entendeu, mas aí viu quem a olhava por entre as grades, e acho que entendeu.>> “Tenho”, disse. “Tenho. Lily, pelo amor de Deus, tenho.”

en: I had the black key in one hand and three strokes ready in the other. As long as there’s a gate, somebody can lock it again. But as long as there’s a gate, there is somewhere to put a thing down.
pt: Eu tinha a chave preta numa das mãos e três golpes prontos na outra. Enquanto houver portão, alguém pode trancar de novo. Mas, enquanto houver portão, existe um lugar onde pousar um peso.

option 193 under=192 order=1 next=20 spell=Secrum sets=ending:broken
title: Break it, whatever it costs // Quebrar, custe o que custar

@left Lily tired
en: I looked at Cinnamon. “Go on,” he said. “You’ve been a tolerable listener. You have jam on your chin, by the way. You always have.”
pt: Olhei para o Cinnamon. “Vá em frente”, disse ele. “Você foi uma ouvinte tolerável. Aliás, tem geleia no seu queixo. Sempre teve.”

en: Three strokes. I felt it go out of me like a long thread out of a hem. The gate came down as fine as flour, and they poured past me, over the wall and down the hill, running like children let out of school.
pt: Três golpes. Senti a magia sair de mim como um fio comprido puxado da bainha. O portão desabou fino como farinha, e elas passaram por mim, pularam o muro e desceram a ladeira correndo, feito criança na saída da escola.

en: “Cinnamon?” I said. He looked up at me, and mewed.
pt: “Cinnamon?”, chamei. Ele olhou para mim e miou.

option 194 under=192 order=2 next=20 spell=Repellen when=trust:ge:5 sets=ending:together
title: Open it, and call for help // Abrir e pedir ajuda

@left Lily happy
@right Jess
en: I turned the key, threw up my hands against the whole weight of the dark, and yelled the thing that Gran didn’t. “HELP!”
pt: Virei a chave, ergui as mãos contra todo o peso do escuro e berrei o que a vovó não berrou. “SOCORRO!”

en: Jess got me round the waist. Kwan got Jess. Then Vera, Erik, Mr Rufus, the baker, the swimming teacher, the mayor, out through the side door and all down the lane. It was like leaning back against a hill.
pt: A Jess me agarrou pela cintura. O Kwan agarrou a Jess. Depois a Vera, o Erik, o professor Rufus, a padeira, a professora de natação, o prefeito, porta afora e ladeira abaixo. Foi como me encostar num morro.

en: Gran counted. We passed sixty without even noticing. “Now,” I said. “One at a time, please.”
pt: A vovó contava. Passamos de sessenta sem nem perceber. “Agora”, falei. “Uma de cada vez, por favor.”

option 195 under=192 order=2 next=20 spell=Protectio when=trust:lt:5 sets=ending:alone
title: Open it, and go in alone // Abrir e entrar sozinha

@scene Shadows
@right none
en: There were nine of us, counting the cat, and it needed ninety. So I took the lantern out of Dravus’s hand, turned the key, stepped through, and drew the ring behind me with myself as the knot.
pt: Éramos nove, contando o gato, e precisava de noventa. Então tirei a lanterna da mão de Dravus, virei a chave, entrei e tracei o anel atrás de mim, comigo no lugar do nó.

en: They could have trampled me. But I’ve got the ears, and they knew what that meant. All the way up the grey street, they began to form a queue.
pt: Podiam ter me pisoteado. Mas eu tenho as orelhas, e elas sabiam o que isso queria dizer. Por toda a rua cinzenta, começaram a formar uma fila.

en: “Everyone will get home,” I said. “It’s just going to take a while.”
pt: “Todo mundo vai voltar para casa”, falei. “Só vai demorar um pouco.”
