#!/usr/bin/env python3
"""Writes the screen resources of the dialogue, story, tutorial and level-map screens (assets/GameUI/...).
Run by hand from the repository root with python3, then commit the JSON; the build never runs it."""
import json
def node(name, rect=None, comps=None, children=None, active=True):
    n={"name":name}
    if not active: n["active"]=False
    if rect is not None: n["rect"]=rect
    if comps: n["components"]=comps
    if children: n["children"]=children
    return n
def img(sprite, color=None, ray=False, sliced=False, **kw):
    c={"type":"Image","raycastTarget":ray}
    if sprite: c["sprite"]=sprite
    if color: c["color"]=color
    if sliced: c["imageType"]="Sliced"
    c.update(kw); return c
def txt(text, size, color="#FFFFFF", align="MiddleCenter", **kw):
    c={"type":"Text","text":text,"fontSize":size,"color":color,"alignment":align,"raycastTarget":False}
    c.update(kw); return c
def R(anchor=(0.5,0.5), pivot=None, pos=(0,0), size=(100,100), **kw):
    r={"anchorMin":list(anchor),"anchorMax":list(anchor),"pivot":list(pivot or anchor),"anchoredPosition":list(pos),"sizeDelta":list(size)}
    r.update(kw); return r
STRETCH={"stretch":True}
def save(path, n):
    with open(path,'w') as f: json.dump(n,f,indent=1,ensure_ascii=False); f.write('\n')
MA="GameAtlas/MainAtlas/"; SA="GameAtlas/StoryAtlas/"; EA="GameAtlas/EffectAtlas/"; BA="GameAtlas/BattleAtlas/"

# ---- dialogue
def portrait(name):
    idle={"name":"anim_npc_idle","length":4.0,"loop":True,"tracks":[
        {"path":"Body","property":"anchoredPositionY","interpolation":"smooth","keys":[[0,0],[2,7],[4,0]]},
        {"path":"Body","property":"scale","interpolation":"smooth","keys":[[0,[1,1]],[2,[1.008,1.02]],[4,[1,1]]]},
        {"path":"Body/Head","property":"rotation","interpolation":"smooth","keys":[[0,0],[1,1.6],[2,0],[3,-1.6],[4,0]]},
        {"path":"Body/Head/Blink","property":"active","interpolation":"step","keys":[[0,False],[1.55,True],[1.68,False],[3.3,True],[3.42,False]]}]}
    return node(name, R((0.5,0),(0.5,0),(0,0),(420,760)),
        [{"type":"Animator","defaultState":"anim_npc_idle","states":[idle]}],
        [node("Body", R((0.5,0),(0.5,0),(0,0),(420,560)), [img(SA+"npc_body")],
            [node("Head", R((0.5,0),(0.5,0.1),(0,222),(420,380)), [img(SA+"npc_head")],
                [node("Blink", STRETCH, [img(SA+"npc_blink")], active=False)])])])
for i in range(2): save(f'assets/GameUI/DialogueView/img_npc_{i}.json', portrait(f'img_npc_{i}'))
stars=[]
for k,(x,y,s) in enumerate([(90,1230,70),(420,1180,46),(150,1330,38),(470,1290,30)]):
    stars.append(node(f"img_star_{k}", R((0,0),(0.5,0.5),(x,y),(s,s)), [img(EA+"fx_star", "#FFE14A")]))
star_anim={"name":"anim_star_twinkle","length":2.4,"loop":True,"tracks":[
   {"path":f"img_star_{k}","property":"alpha","interpolation":"smooth","keys":[[0,1 if k%2 else 0.3],[1.2,0.3 if k%2 else 1],[2.4,1 if k%2 else 0.3]]} for k in range(4)]+[
   {"path":f"img_star_{k}","property":"rotation","keys":[[0,0],[2.4,90 if k%2 else -90]]} for k in range(4)]}
blink={"name":"anim_continue","length":1.6,"loop":True,"tracks":[{"path":"","property":"alpha","interpolation":"smooth","keys":[[0,1],[0.8,0.35],[1.6,1]]}]}
box=node("img_bg_0", R((0.5,0),(0.5,0),(0,110),(1010,430)),
   [img(SA+"dialogue_box", sliced=True, ray=True), {"type":"CanvasGroup"}],
   [node("root_npn", R((0,1),(0.5,0),(250,-60),(420,760)), [{"type":"CanvasGroup","ignoreParentGroups":True}]),
    node("img_nametag", R((0,1),(0,0.5),(450,0),(300,84)), [img(SA+"name_tag", sliced=True)]),
    node("txt_name", R((0,1),(0,0.5),(470,2),(260,70)), [txt("Ravu",40,"#3A1A00","MiddleCenter",bold=True)]),
    node("txt_content", {"stretch":True,"offsetMin":[56,92],"offsetMax":[-56,-64]}, [txt("",42,"#E9F0FF","UpperLeft",lineSpacing=1.15, bestFit=True, minSize=26, maxSize=42)]),
    node("txt_clickcontent", R((1,0),(1,0),(-50,28),(600,56)), [txt("",30,"#8FB4FF","MiddleRight"), {"type":"Animator","defaultState":"anim_continue","states":[blink]}])])
root=node("ui_dialogueview", STRETCH, None, [
   node("img_bg_mark", STRETCH, [img(MA+"white","#02051AA6", ray=True)], active=False),
   node("ui_storyview", STRETCH, [{"type":"Animator","defaultState":"anim_star_twinkle","states":[star_anim]}], stars),
   node("root_dialogue", STRETCH, None, [box], active=False),
   node("btn_click", STRETCH, [{"type":"RaycastArea"},{"type":"Button","transition":"None"}], active=False)])
save('assets/GameUI/DialogueView/ui_dialogueview.json', root)

# ---- story
blink={"name":"anim_continue","length":1.6,"loop":True,"tracks":[{"path":"","property":"alpha","interpolation":"smooth","keys":[[0,1],[0.8,0.35],[1.6,1]]}]}
viruses=[(-330,690,150,"venom_0","#FF5A5A"),(300,760,190,"venom_splasher","#C85AFF"),(-60,820,120,"venom_healer","#4AD66A"),(160,600,100,"venom_tracker","#FF4AB0"),(-200,540,90,"venom_slower","#5A8CFF")]
vnodes=[node(f"img_virus_{k}", R((0.5,0.5),None,(x,y),(s,s)), [img(BA+sp,c)]) for k,(x,y,s,sp,c) in enumerate(viruses)]
art_anim={"name":"anim_story_art","length":4,"loop":True,"tracks":[
  {"path":"img_ship","property":"anchoredPositionY","interpolation":"smooth","keys":[[0,-640],[2,-616],[4,-640]]},
  {"path":"img_ship_glow","property":"alpha","interpolation":"smooth","keys":[[0,0.35],[2,0.7],[4,0.35]]}]+[
  {"path":f"img_virus_{k}","property":"rotation","keys":[[0,0],[4,(40 if k%2 else -40)]]} for k in range(5)]+[
  {"path":f"img_virus_{k}","property":"anchoredPositionY","interpolation":"smooth","keys":[[0,viruses[k][1]],[2,viruses[k][1]-18],[4,viruses[k][1]]]} for k in range(5)]}
art=node("root_art", STRETCH, [{"type":"Animator","defaultState":"anim_story_art","states":[art_anim]}],
   vnodes+[node("img_ship_glow", R((0.5,0.5),None,(0,-700),(360,360)), [img(EA+"fx_glow","#39E0FF")]),
           node("img_ship", R((0.5,0.5),None,(0,-640),(240,285)), [img(BA+"player_plane")])])
root=node("ui_storyview", STRETCH, [{"type":"CanvasGroup"}], [
  node("root_uiitem", STRETCH, None, [{"template":"GameUI/BackgroundView/ui_bg_1","name":"ui_bg_1"}]),
  node("img_shade", STRETCH, [img(MA+"white","#02061CC8", ray=True)]),
  art,
  node("img_panel", R((0.5,0.5),None,(0,60),(960,660)), [img(SA+"story_panel", sliced=True)]),
  node("txt_content", R((0.5,0.5),None,(0,40),(860,560)), [txt("",46,"#EAF1FF","UpperCenter",lineSpacing=1.25,bestFit=True,minSize=28,maxSize=46)]),
  node("btn_click", STRETCH, [{"type":"RaycastArea"},{"type":"Button","transition":"None"}], [
     node("txt_content", R((0.5,0),(0.5,0),(0,150),(900,70)), [txt("",38,"#BFD0FF","MiddleCenter"),{"type":"Animator","defaultState":"anim_continue","states":[blink]}])])])
save('assets/GameUI/StoryView/ui_storyview.json', root)

# ---- tutorial
plane_anim={"name":"anim_tutorial_drag","length":2.4,"loop":True,"tracks":[
  {"path":"ImgPlane","property":"anchoredPositionX","interpolation":"smooth","keys":[[0,-220],[1.2,220],[2.4,-220]]}
]}
pulse=lambda ring,hand,hy: {"name":"anim_tutorial_point","length":1.0,"loop":True,"tracks":[
  {"path":ring,"property":"scale","interpolation":"smooth","keys":[[0,0.92],[0.5,1.06],[1.0,0.92]]},
  {"path":ring,"property":"alpha","interpolation":"smooth","keys":[[0,1],[0.5,0.55],[1.0,1]]},
  {"path":hand,"property":"anchoredPositionY","interpolation":"smooth","keys":[[0,hy],[0.5,hy+22],[1.0,hy]]}]}
btn_blink={"name":"anim_btn","length":1.2,"loop":True,"tracks":[{"path":"","property":"scale","interpolation":"smooth","keys":[[0,1],[0.6,1.06],[1.2,1]]}]}
mark=node("ImgMark", R((0.5,0.5),None,(0,120),(900,860)), [img(SA+"story_panel",sliced=True), {"type":"Animator","defaultState":"anim_tutorial_drag","states":[plane_anim]}], [
  node("ImgDragTip", R((0.5,1),(0.5,1),(0,-40),(760,247)), [img(MA+"drag-to-shoot", preserveAspect=True)]),
  node("ImgGlow", R((0.5,0.5),None,(0,-110),(600,300)), [img(EA+"fx_glow","#39E0FF40")]),
  node("ImgSwipe", R((0.5,0.5),None,(0,-250),(600,120)), [img(SA+"tut_swipe")]),
  node("ImgPlane", R((0.5,0.5),None,(-220,-60),(200,238)), [img(BA+"player_plane")]),
])
gaming=node("TranGamingTip", STRETCH, None, [mark,
  node("BtnComfirn", R((0.5,0.5),None,(0,-400),(440,150)), [img(MA+"anniu_b_1",sliced=True,ray=True),{"type":"Button"},{"type":"Animator","defaultState":"anim_btn","states":[btn_blink]}], [
     node("TxtComfirn", STRETCH, [txt("OK",52,"#FFFFFF","MiddleCenter",bold=True,bestFit=True,minSize=28,maxSize=52)])])])
root=node("ui_tutorialview", STRETCH, None, [
  node("ImgBg", STRETCH, [img(MA+"white","#02051ABF", ray=True)]),
  gaming,
  node("ImgTip", R((0.5,0.5),(0.5,-0.69),(0,0),(760,160)), [img(SA+"tut_bubble",sliced=True)], [
     node("TxtTip", {"stretch":True,"offsetMin":[40,20],"offsetMax":[-40,-20]}, [txt("",40,"#1B2A66","MiddleCenter",bold=True,bestFit=True,minSize=24,maxSize=40)])], active=False),
  # Step 3 points at the fire-power price from below and to the right, so the hand never lies over the
  # fire-rate row above it (its price stays readable); the pointed button sits 200 below this node.
  node("TranFinger", R((0.5,0.5),None,(0,0),(10,10)), [{"type":"Animator","defaultState":"anim_tutorial_point","states":[pulse("ImgRing","ImgHand",-250)]}], [
     node("ImgRing", R((0.5,0.5),None,(0,-200),(340,200)), [img(SA+"tut_ring")]),
     node("ImgHand", R((0.5,0.5),(0.35,0.86),(50,-250),(140,160),rotation=35), [img(MA+"ImgFinger")])], active=False),
  node("TranFinger2", R((0.5,0.5),None,(0,0),(10,10)), [{"type":"Animator","defaultState":"anim_tutorial_point","states":[pulse("ImgRing","ImgHand",90)]}], [
     node("ImgRing", R((0.5,0.5),None,(400,0),(360,220)), [img(SA+"tut_ring")]),
     node("ImgHand", R((0.5,0.5),(0.35,0.86),(400,90),(140,160),rotation=180), [img(MA+"ImgFinger")])], active=False)])
save('assets/GameUI/TutorialView/ui_tutorialview.json', root)

# ---- level
WA="GameAtlas/WeaponAtlas/"
weapons={0:["weapon_1"],1:["weapon_2"],2:["weapon_3"],3:["weapon_4","weapon_5"]}
rows=[]
for i in range(13):
    comps={"type":"LevelNewItemComponent","btnClick":"BtnClick","txtTitle":"TxtTitle","txtProgress":"TxtProgress","imgIcon":"ImgIcon","objClear":"ObjClear","imgWeapon":[f"ImgWeapon{k}" for k in range(len(weapons.get(i,[])))]}
    kids=[node("BtnClick", STRETCH, [img(SA+"level_row",sliced=True,ray=True),{"type":"Button"}]),
          node("ImgIcon", R((0,0.5),(0.5,0.5),(105,0),(150,150)), [img(SA+f"chapter_{i}")]),
          node("TxtTitle", R((0,0.5),(0,0.5),(200,34),(440,64)), [txt("",46,"#FFFFFF","MiddleLeft",bold=True,bestFit=True,minSize=26,maxSize=46)]),
          node("TxtProgress", R((0,0.5),(0,0.5),(200,-32),(330,54)), [txt("",38,"#D6E4FF","MiddleLeft",bestFit=True,minSize=22,maxSize=38)])]
    if i in weapons:
        comps["txtContent"]="TxtContent"
        kids.append(node("TxtContent", R((1,0.5),(1,0.5),(-40,40),(300,44)), [txt("",28,"#FFE27A","MiddleRight",bestFit=True,minSize=16,maxSize=28)]))
        for k,w in enumerate(weapons[i]):
            kids.append(node(f"ImgWeapon{k}", R((1,0.5),(0.5,0.5),(-85-95*k,-30),(84,84)), [img(WA+w)]))
    kids.append(node("ObjClear", R((1,0.5),(0.5,0.5),(-330,-26),(160,88)), [img(SA+"clear_stamp")], active=False))
    rows.append(node(f"item_{i}", {"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[1,1],"anchoredPosition":[1080,-20-200*i],"sizeDelta":[1000,180]}, [comps], kids))
chapters=node("slv_list", {"stretch":True,"offsetMin":[0,30],"offsetMax":[0,-400]}, [{"type":"ScrollRect","content":"slv_viewport/slv_content","viewport":"slv_viewport","movementType":"Elastic"}], [
    node("slv_viewport", STRETCH, [img(MA+"white","#FFFFFF",ray=True),{"type":"Mask","showMaskGraphic":False}], [
      node("slv_content", {"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[-40,0],"sizeDelta":[0,13*200+40]}, None, rows)])])
units=[("unit_0",(-330,500),220,0),("unit_1",(360,-200),160,1),("unit_2",(-150,-700),120,2)]
page_map=node("page_map", STRETCH, None, [
  node("bg_map", STRETCH, [{"type":"LevelBackGroundComponent","imgBg":"img_tile","speed":0.06,"tranUnits":[u[0] for u in units],"unitsSpeeds":[18,30,44]}],
     [node("img_tile", STRETCH, [{"type":"RawImage","texture":"GameAtlas/StoryAtlas/map_tile","uvRect":[0,0,2.109,3.75],"color":"#B8C8FF","raycastTarget":False}])]+
     [node(n, R((0.5,0.5),None,p,(s,s)), [img(SA+f"map_planet_{k}")]) for n,p,s,k in units]),
  node("slv_nodes", {"stretch":True,"offsetMin":[0,0],"offsetMax":[0,-400]}, [{"type":"ScrollRect","content":"slv_viewport/Content","viewport":"slv_viewport","movementType":"Elastic"}], [
    node("slv_viewport", STRETCH, [img(MA+"white","#FFFFFF",ray=True),{"type":"Mask","showMaskGraphic":False}], [
      node("Content", {"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,0],"sizeDelta":[1080,5400]})])])], active=False)
def tab(name, x, icon, on):
    return node(name, R((0.5,1),(0.5,0.5),(x,-320),(300,120)), [img(MA+"anniu_a_1",sliced=True,ray=True),{"type":"Button"}], [
        node("img_on", STRETCH, [img(MA+"anniu_a_2",sliced=True)], active=on),
        node("img_icon", R((0.5,0.5),None,(0,0),(90,90)), [img(MA+icon)])])
root=node("ui_newlevelview", STRETCH, [{"type":"CanvasGroup"},
   {"type":"LevelViewComponent","subObj":"GameUI/LevelView/ui_levelview_node","lineObj":"GameUI/LevelView/ui_levelview_line",
    "tranConetent":"page_map/slv_nodes/slv_viewport/Content","scrollRect":"page_map/slv_nodes","bgComponent":"page_map/bg_map"}], [
  node("ImgMask", STRETCH, [img(MA+"white","#060B24FF",ray=True)]),
  node("ImgStars", STRETCH, [{"type":"RawImage","texture":"GameAtlas/StoryAtlas/map_tile","uvRect":[0.3,0.1,2.109,3.75],"color":"#FFFFFF80","raycastTarget":False}]),
  page_map, chapters,
  node("tran_top", {"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,0],"sizeDelta":[0,240]}, [img(MA+"panel_dark",sliced=True,ray=True)], [
     node("img_ribbon", R((0.5,1),(0.5,0.5),(0,-120),(640,150)), [img(MA+"ribbon_title",sliced=True)]),
     node("img_icon", R((0.5,1),(0.5,0.5),(-190,-112),(84,84)), [img(MA+"icon_level")]),
     node("txt_title", R((0.5,1),(0.5,0.5),(40,-112),(380,90)), [txt("",52,"#FFFFFF","MiddleCenter",bold=True,bestFit=True,minSize=28,maxSize=52)])]),
  node("tran_tabs", STRETCH, None, [tab("btn_tab_chapters",-165,"icon_star",True), tab("btn_tab_map",165,"level_node",False)]),
  node("btn_close", R((1,1),(0.5,0.5),(-80,-120),(110,110)), [img(MA+"btn_close",ray=True),{"type":"Button"}])])
# tran_tabs must not swallow taps outside its buttons: it has no graphic, so it never does.
save('assets/GameUI/LevelView/ui_newlevelview.json', root)
save('assets/GameUI/LevelView/ui_levelview_node.json', node("ui_levelview_node", R((0.5,0.5),None,(0,0),(150,150)),
   [img(MA+"level_node",ray=True),{"type":"Button"},{"type":"LevelItemComponent","btnClick":"","txtContent":"txt_num"}],
   [node("txt_num", STRETCH, [txt("",56,"#FFFFFF","MiddleCenter",bold=True)])]))
save('assets/GameUI/LevelView/ui_levelview_line.json', node("ui_levelview_line", R((0.5,0.5),(0.5,1),(0,0),(18,300)),
   [img(SA+"node_line","#8FB4FFB0",sliced=True)]))
save('assets/GameUI/LevelView/ui_levelview_unlock.json', node("ui_levelview_unlock", R((0.5,0.5),None,(70,62),(92,92)),
   [img(SA+"unlock_badge"),{"type":"Button","transition":"None"},{"type":"LevelUnLockComponent","btnClick":"","txtContent":"txt"}],
   [node("img_icon", R((0.5,0.5),None,(0,2),(56,56)), [img(MA+"icon_star")]), node("txt", STRETCH, [txt("",24)])]))
