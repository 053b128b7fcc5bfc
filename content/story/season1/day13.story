entry 13 season=1 day=13 group=13 background=Shadows image=season1_entry13 sound=ThrillerTheme
title: The Shadows // As Sombras
reminder: Dravus wants an answer, and the lantern is burning low. // Dravus quer uma resposta, e a lanterna está no fim.

@left Lily serious
@right Dravus serious
en: It’s Fairygrass. That’s what I wasn’t ready for. The same streets and the same clock tower, all cut out of dusk, under a moon like a hole.
pt: É Fairygrass. Para isso eu não estava preparada. As mesmas ruas, a mesma torre do relógio, tudo recortado em crepúsculo, sob uma lua que parece um buraco.

@sprite lantern
en: Dravus lit the lantern, and they came to it. It was built for thirty or forty at a time, he said. They were standing in every doorway and sitting all the way up the stairs. A girl with a letter. A man holding a very small pair of shoes. <<rufus|banished=Mr Rufus, sitting this one out.|default=A space in the bandstand, which the others kept looking at.>> They weren’t frightening. They looked like people at a station where the trains have stopped.
pt: Dravus acendeu a lanterna, e elas vieram. O lugar foi feito para trinta ou quarenta de cada vez, disse ele. Estavam em todas as portas, sentadas escada acima. Uma moça com uma carta. Um homem segurando um par de sapatinhos. <<rufus|banished=O professor Rufus, sem par para a dança.|default=Um lugar vago no coreto, para onde as outras não paravam de olhar.>> Não davam medo. Pareciam gente numa estação onde o trem deixou de passar.

en: She was in our kitchen, of course. She has been there so long that she’s worn as smooth as a pebble, and lately so thin that she can slip through the gate. She could have crept back into Mum any night. But she married a carrier, and she knows the manners: you wait until you’re brought, and asked. So she lays the table and comes back.
pt: Ela estava na nossa cozinha, claro. Está lá há tanto tempo que ficou lisa como um seixo, e ultimamente tão fina que passa pelo portão. Podia ter voltado de fininho para a mamãe qualquer noite. Mas casou com um portador e conhece os modos: a gente espera até ser levada, e convidada. Então ela põe a mesa e volta.

@left Lily tired
en: <<cup|ring=She shrank back when she saw me, and I said I was sorry about the ring.|default=She knew me at once, and pulled out a chair.>> Then she put something in my hand: a little wooden moon, half carved. He’d been making it for my fourth birthday. Her kitchen smelled of lilac, the way the Lane had.
pt: <<cup|ring=Ela se encolheu ao me ver, e eu pedi desculpas pelo anel.|default=Ela me reconheceu na hora e puxou uma cadeira.>> Depois pôs uma coisa na minha mão: uma luazinha de madeira, entalhada pela metade. Ele a estava fazendo para os meus quatro anos. A cozinha dela tinha cheiro de lilás, como a Rua.

@chapter Lilac

en: I looked everywhere for a small one, about three years old.
pt: Procurei por toda parte uma pequenininha, de uns três anos.

en: “Yours isn’t here,” said Dravus. “I don’t know what she did with it.”
pt: “A sua não está aqui”, disse Dravus. “Não sei o que ela fez com ela.”

en: The shadows drifted past me without a sound, and every so often one of them stopped, as if it had heard its name, and then went on.
pt: As sombras passavam por mim sem fazer barulho, e de vez em quando uma delas parava, como se tivesse ouvido o próprio nome, e depois seguia.

en: Then he told me his plan. At the eclipse the gate will be at its weakest. He’ll put out every light in town, so that nothing can drive them back.
pt: Então me contou o plano. No eclipse, o portão estará mais fraco do que nunca. Ele vai apagar todas as luzes da cidade, para que nada as faça recuar.

en: And he won’t knock and wait on four hundred doorsteps; he has waited enough. There’s a spell called Cuore Corruptum that puts a grief into a heart whether it’s asked or not.
pt: E não vai bater e esperar em quatrocentas portas; já esperou demais. Existe um feitiço, Cuore Corruptum, que enfia uma dor num coração, queira ele ou não.

@chapter CuoreCorruptum
en: “By morning, everyone in this town will know my brother’s name. All I need is for you not to help her. Promise me.”
pt: “De manhã, todo mundo nesta cidade vai saber o nome do meu irmão. Só preciso que você não a ajude. Prometa.”

option 131 entry=13 order=1 next=14 sets=dravus:promised
title: Promise // Prometer

@right Dravus
en: I had the wooden moon in my fist, with the marks of his knife on it. I’d have promised to burn the town down.
pt: Eu apertava a lua de madeira, com as marcas do canivete dele. Teria prometido botar fogo na cidade.

@clothes neck/charmwood

en: “Thank you,” said Dravus, and he rested his hand on my head for a second, awkwardly, like someone who used to be an uncle.
pt: “Obrigado”, disse Dravus, e pousou a mão na minha cabeça por um segundo, sem jeito, como quem já foi tio um dia.

en: At the door I looked back. Mum’s shadow was standing in the street, and she was slowly shaking her head. Doesn’t she want to go home?
pt: Na porta, olhei para trás. A sombra da mamãe estava no meio da rua, fazendo que não com a cabeça, devagar. Ela não quer voltar para casa?

option 132 entry=13 order=2 sets=dravus:refused
title: “Not by force.” // “À força, não.”

@left Lily angry
en: “Gran didn’t ask them,” I said, with the wooden moon digging into my palm, “and you aren’t going to ask them either. What’s the difference?”
pt: “A vovó não perguntou a ninguém”, falei, com a lua de madeira espetando a palma da minha mão, “e o senhor também não vai perguntar. Qual é a diferença?”

@clothes neck/charmwood

en: He turned away so sharply that the lantern blew out. I don’t think he meant it to. But it was utterly dark, and four hundred griefs who hadn’t touched anything warm for years all took one step closer.
pt: Ele me deu as costas tão de repente que a lanterna apagou. Acho que não foi de propósito. Mas ficou um breu, e quatrocentas dores que havia anos não tocavam em nada quente deram, todas, um passo à frente.

option 133 under=132 order=1 next=14 spell=Luminus
title: Make a light // Fazer luz

@left Lily serious
en: I’d brought a little moonlight in with me, under my nails. They fell back, shielding their faces, and I saw Dravus on his knees, hunting for his matches and calling, “Ivo? Ivo, stay where you are.”
pt: Eu tinha trazido um restinho de luar debaixo das unhas. Elas recuaram, cobrindo o rosto, e vi Dravus de joelhos, caçando os fósforos e chamando: “Ivo? Ivo, fique onde está.”

en: Neither of us mentioned it. He has had his own the whole time, with all its edges. Who carries for the carrier?
pt: Nenhum de nós tocou no assunto. A dor dele está com ele esse tempo todo, com todas as pontas. Quem carrega para o portador?

option 134 under=132 order=2 next=14
title: Hold out my hand in the dark // Estender a mão no escuro

@left Lily tired
en: I felt them brush past, and each was a whole life: a dog, a sister, a house by the sea. Then a hand I’d know anywhere took mine, as if we were crossing a road, and walked me to the door.
pt: Elas passavam roçando em mim, e cada uma era uma vida inteira: um cachorro, uma irmã, uma casa na praia. Aí uma mão que eu reconheceria em qualquer lugar pegou a minha, como para atravessar a rua, e me levou até a porta.

en: Dravus came out long after, grey in the face. He has had his own the whole time, with all its edges. Who carries for the carrier?
pt: Dravus saiu muito depois, cinzento. A dor dele está com ele esse tempo todo, com todas as pontas. Quem carrega para o portador?
