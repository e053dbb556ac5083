"""Every sound effect. What has a pitch is in C major, like the music."""

from kit.synth import (bell, flute, glide, hertz, knock, levelled, marimba, mix, pad, pluck, puff, room, run,
                       shaped, tremolo, whoosh)

# Peak levels: what is heard all the time stays below what is heard now and then.
QUIET, NORMAL, LOUD = 0.35, 0.55, 0.75
MATCH_NOTES = "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6".split()


def pop(frequency):
    return mix((0, glide(frequency, frequency * 2.4, 0.07)), (0, 0.3 * puff(0.03, 3000)))


def glitter(notes="C7 G6 E7 A6 D7 G7"):
    return 0.25 * run(bell, notes, 0.045, 0.3)


def crackle(count, gap, centre):
    return mix(*((i * gap + (i * i % 5) * gap / 6, puff(0.03, centre * (1 + i % 3 / 3), seed=i) * 0.88**i) for i in range(count)))


def interface():
    return {
        "02_click(2)": (QUIET, mix((0, knock(hertz("G5"))), (0.02, 0.6 * pop(520)))),
        "interface_click": (QUIET, mix((0, knock(hertz("C6"), 0.06)), (0, 0.4 * marimba(hertz("C5"), 0.12)))),
        "window_open": (QUIET, mix((0, 0.5 * whoosh(0.25, 500, 2400)), (0.08, run(pluck, "G4 D5", 0.07, 0.35)))),
        "window_close": (QUIET, mix((0, 0.5 * whoosh(0.22, 2000, 450)), (0.04, run(pluck, "D5 G4", 0.06, 0.25)))),
        "04_health": (NORMAL, mix((0, glide(260, 520, 0.12)), (0.1, glide(330, 700, 0.12)), (0.2, run(bell, "E5 A5", 0.09, 0.7)))),
        "05_purchase": (NORMAL, mix((0, 0.5 * run(knock, "E7 G7 D7 A7 E7", 0.04, 0.1)), (0.16, run(bell, "G5 C6 E6", 0.07, 0.8)))),
        "Tutorial_Appear": (QUIET, mix((0, run(pluck, "C5 G5 D6", 0.09, 0.7)), (0.2, glitter("G6 D7")))),
    }


def play():
    sounds = {
        "game_shoot_effect": (QUIET, mix((0, glide(240, 720, 0.13)), (0, 0.7 * whoosh(0.2, 900, 3800)))),
        "game_ball_park": (NORMAL, mix((0, knock(330, 0.1)), (0, 0.3 * bell(hertz("E6"), 0.08)))),
        "game_ball_explode": (NORMAL, mix((0, pop(420)), (0.05, 0.8 * pop(560)), (0.1, 0.6 * pop(700)))),
        "game_change_ball": (QUIET, mix((0, glide(620, 400, 0.08)), (0.07, glide(440, 760, 0.1)))),
        "game_bonuses": (QUIET, run(bell, "A6 E7", 0.06, 0.35)),
        "game_points": (QUIET, run(marimba, "G6 C7", 0.035, 0.14)),
        "game_timer_tick": (NORMAL, mix((0, knock(1250, 0.05)), (0.11, 0.55 * knock(940, 0.05)))),
        "game_key": (LOUD, mix((0, run(bell, "G5 C6 G6", 0.1, 1.0)), (0.25, glitter()))),
        "game_multiplayer_1": (NORMAL, mix((0, run(pluck, "C5 E5", 0.08, 0.6)), (0.12, glitter("E6 G6")))),
        "game_multiplayer_2": (NORMAL, mix((0, run(pluck, "E5 G5 C6", 0.07, 0.6)), (0.18, glitter("G6 C7 E7")))),
        "game_multiplayer_3": (NORMAL, mix((0, run(pluck, "G5 C6 E6 G6", 0.06, 0.7)), (0.22, glitter()))),
    }
    for number, note in enumerate(MATCH_NOTES, 1):
        sounds[f"game_note_{number}"] = (NORMAL, mix((0, marimba(hertz(note))), (0, 0.3 * bell(hertz(note), 0.7))))
    return sounds


def special_bubbles():
    return {
        "game_bomb": (LOUD, mix((0, 1.3 * glide(150, 42, 0.55)), (0, puff(0.7, 260)), (0, 0.5 * puff(0.2, 1500)))),
        "game_orb_lightning": (LOUD, mix((0, crackle(9, 0.022, 3200)), (0, 0.4 * glide(2200, 240, 0.22)), (0.1, 0.8 * tremolo(puff(0.9, 150), 11, 0.5)))),
        "Orb_Activation_Sound": (NORMAL, mix((0, 0.6 * whoosh(0.6, 500, 5000)), (0.05, run(pluck, "C5 D5 E5 G5 A5 C6", 0.05, 0.6)), (0.35, glitter()))),
        "-5_Bubble_Hit": (NORMAL, mix((0, run(marimba, "Eb4 D4", 0.12, 0.3)), (0.24, glide(hertz("Db4"), hertz("G3"), 0.4)))),
        "Blot_Bubble_Hit": (NORMAL, mix((0, glide(520, 130, 0.14)), (0, 0.7 * puff(0.18, 800)), (0.16, 0.4 * pop(300)))),
        "Bubble_Into_Ice": (NORMAL, mix((0, 0.7 * crackle(7, 0.035, 4800)), (0.03, 0.5 * run(bell, "B6 F#7 D7 A7", 0.055, 0.45)))),
        "Cahotic_Ball_Hit": (NORMAL, run(marimba, "E5 Bb5 D5 G#5 C5 F#5 B5", 0.045, 0.22)),
        "Electric_Bubble_Match": (NORMAL, mix((0, tremolo(glide(300, 900, 0.45, 0.2, 60, decay=1.5), 45)), (0, 0.5 * crackle(10, 0.04, 4000)))),
        "Foggy_Bubble_Hit": (NORMAL, mix((0, whoosh(1.0, 1300, 280)), (0.05, 0.5 * pad(hertz("A3"), 0.9)))),
        "Germ_Ball_Hit": (NORMAL, mix(*((i * 0.075, glide(low, low * 1.9, 0.11, 0.12, 30)) for i, low in enumerate((170, 230, 150, 270))))),
        "Rubber_Bubble_Hit": (NORMAL, glide(150, 330, 0.42, 0.22, 15)),
        "Spider_Web_Release": (NORMAL, mix((0, 0.6 * crackle(5, 0.018, 2000)), (0.06, 0.7 * run(pluck, "A3 E4", 0.05, 0.4)))),
        "Tornado_Ball_Spinning": (QUIET, tremolo(whoosh(0.8, 350, 1500), 9, 0.65)),
    }


def jingles():
    fanfare = mix((0, run(flute, "G4 C5 E5", 0.14, 0.2)), (0.42, flute(hertz("G5"), 0.32)), (0.74, flute(hertz("E5"), 0.16)), (0.9, flute(hertz("C6"), 1.1)))
    sigh = mix((0, run(flute, "E5 D5 B4", 0.3, 0.36)), (0.9, flute(hertz("A4"), 1.0)))
    return {
        "game_level_complete": (LOUD, mix((0, run(marimba, "C5 E5 G5 C6 E6 G6", 0.07, 0.5)), (0.42, bell(hertz("C7"), 1.1) / 2), (0.45, glitter()))),
        "game_win_level": (LOUD, mix((0, fanfare), (0.42, 0.4 * run(pluck, "G3 D4 B4", 0.02, 0.6)), (0.9, 0.5 * run(pluck, "C3 G3 E4 C5", 0.03, 1.5)), (0.95, glitter()))),
        "game_lose_level": (NORMAL, mix((0, sigh), (0, 0.4 * run(pluck, "D3 A3 F4", 0.04, 1.0)), (0.9, 0.4 * run(pluck, "A2 E3 C4", 0.05, 1.4)))),
    }


def build(out):
    for name, (peak, sound) in (interface() | play() | special_bubbles() | jingles()).items():
        finished = shaped(room(sound, tail=0.45, wet=0.16), attack=0.001, release=0.05)
        out.sound(f"Sounds/{name}.mp3", levelled(finished, peak), bitrate=96)
