"""The nine stories and how each mode drives to them.

The modes share their stories with levels 1 and 2 exchanged: the car's level 1 is the bike's
level 2 (the park) and the other way round (the highway). Each story happens at one of the
city's places (City/Places/NAME, read from the city prefab): the hero gets out by the place's
approach road and fights the gang at its middle. The car and the bike come from different
starts along different streets. Headings are degrees: 0 north (+z), 90 east, 180 south,
-90 west. Traffic keeps to the right, so a car heading north drives at x = street + 1.75 or
+ 5.25, one heading east at z = street - 1.75 or - 5.25.
"""

# A drive: where the vehicle starts (x, z, heading) and the waypoints on the way (x, z,
# heading of the street there); the last one reveals the crime scene.
Drive = dict

# The gang and bystanders of a crime scene, in the scene's own frame: (forward, side) metres
# from the place's middle, forward pointing from where the hero arrives towards the middle,
# side to its right.
STORIES = {
    1: dict(  # the gangster attacking police officers in the park
        place="Park", arrival=8,
        gang=[("Brawler", 0, 1.5), ("Brawler", 1.5, -1.5)],
        bystanders=[("Police", 13, 7), ("Police", 14, -6)],
        drives={"car": Drive(start=(-50, 105.25, -90),
                             waypoints=[(-130, 100, -90), (-200, 160, 0)]),
                "bike": Drive(start=(-94.75, -50, 0),
                              waypoints=[(-100, 40, 0), (-150, 100, -90)])}),
    2: dict(  # a gangster robbing an armoured car on the highway
        place="Highway", arrival=0,
        gang=[("Brawler", 2, 0)],
        props=[("ArmouredVan", 6, 4, 90, (2.4, 2.6, 6.0), "city_steel_blue")],
        drives={"car": Drive(start=(294.75, -200, 180),
                             waypoints=[(300, -300, 180), (300, -440, 180)]),
                "bike": Drive(start=(100, -405.25, 90),
                              waypoints=[(220, -400, 90), (300, -440, 180)])}),
    3: dict(  # hostages at the fuel station; the hero arrives on foot
        place="FuelStation",
        gang=[("Brawler", 4, 1.5), ("Brawler", 5, -2)],
        bystanders=[("Hostage", 14, 6), ("Hostage", 15, -5)],
        walks={"car": Drive(start=(-175, -392, 135),
                            waypoints=[(-152, -400, 90), (-141, -412, 160)]),
               "bike": Drive(start=(-99, -426, -150),
                             waypoints=[(-104, -435, -120), (-112, -440, -90)])}),
    4: dict(  # prison escapists stealing cars on the bridge
        place="Bridge", arrival=1,
        gang=[("Brawler", 0, 1.5), ("Brawler", 3, -1.5)],
        stolen_cars=[(12, 3.5), (16, -3.5)],
        drives={"car": Drive(start=(-294.75, -250, 0),
                             waypoints=[(-300, -120, 0), (-360, 0, -90)]),
                "bike": Drive(start=(-305.25, 250, 180),
                              waypoints=[(-300, 120, 180), (-360, 0, -90)])}),
    5: dict(  # armed gangsters stealing cargo from lorries at the port
        place="Port", arrival=2,
        gang=[("Gunman", 6, 5), ("Gunman", 9, -5)],
        drives={"car": Drive(start=(198.25, 250, 180),
                             waypoints=[(200, 170, 180), (300, 100, 90)]),
                "bike": Drive(start=(405.25, -150, 0),
                              waypoints=[(400, -50, 0), (400, 50, 0)])}),
    6: dict(  # prisoners escaping in police helicopters; in the car a guard needs a lift there
        # (a passenger rides in the car, so the bike has no errand)
        place="Prison", arrival=7,
        gang=[("Brawler", 0, 2), ("Brawler", 2, -2), ("Gunman", 18, 7), ("Gunman", 19, -7)],
        drives={"car": Drive(start=(-100, -194.75, -90),
                             waypoints=[(-250, -200, -90), (-300, -100, 0), (-400, 0, -90)],
                             # On the pavement beside the car's way, facing the road; one of
                             # them waits each time. Dropped off before the ring road.
                             errand=dict(
                                 pickups=[(x, 0.2, -191.5, 180)
                                          for x in (-120, -140, -170, -230, -265, -285)]
                                 + [(-291.5, 0.2, z, -90)
                                    for z in (-180, -150, -130, -70, -45, -20)],
                                 dropoff=(-350, 0, 3.5))),
                "bike": Drive(start=(-305.25, 300, 180),
                              waypoints=[(-300, 200, 180), (-300, 80, 180), (-400, 0, -90)])}),
    7: dict(  # a hostage taken in the hospital
        place="Hospital", arrival=3,
        gang=[("Brawler", 0, 0), ("Gunman", 8, 12), ("Gunman", 8, -12)],
        bystanders=[("Hostage", 12, 3)],
        drives={"car": Drive(start=(305.25, -100, 0),
                             waypoints=[(300, 50, 0), (250, 200, -90)]),
                "bike": Drive(start=(101.75, -50, 0),
                              waypoints=[(100, 50, 0), (100, 150, 0)])}),
    8: dict(  # the bank robbery: three groups across the plaza
        place="Banks", arrival=4,
        gang=[("Brawler", 0, -18), ("Brawler", 2, -21), ("Gunman", 8, -3), ("Gunman", 9, 3),
              ("Brawler", 0, 18), ("Brawler", 2, 21)],
        drives={"car": Drive(start=(-194.75, -250, 0),
                             waypoints=[(-200, -120, 0), (-130, 0, 90)]),
                "bike": Drive(start=(105.25, -250, 0),
                              waypoints=[(100, -150, 0), (100, -50, 0)])}),
    9: dict(  # cargo thieves at the dockyard, then at the ship in the port
        place="Dockyard", arrival=5,
        gang=[("Brawler", 0, 1.5), ("Brawler", 2, -1.5)],
        drives={"car": Drive(start=(305.25, -250, 0),
                             waypoints=[(300, -170, 0), (360, -100, 90)]),
                "bike": Drive(start=(101.75, -250, 0),
                              waypoints=[(250, -200, 90), (400, -150, 0)])},
        # After the first fight the hero is put back in the car by the dockyard gate; the
        # rest of the gang has taken the cargo to the container ship in the port.
        back_in_car=(405.25, -75, 0),
        second=dict(place="Port", arrival=6, middle=(500, 168), from_=(455, 128),
                    waypoint=(400, 20, 0),
                    # The hero comes from a fight with what health he kept: the gunman
                    # guarding the ship stands back, so the brawlers come first.
                    gang=[("Brawler", 0, 2), ("Brawler", 2, -2), ("Brawler", 9, 0),
                          ("Gunman", 18, 0)],
                    finish=(24, 0))),
}

# (mode, level) -> story: the bike's first two levels are the car's exchanged.
def story_of(mode, level):
    if mode == 2 and level in (1, 2):
        return 3 - level
    return level
