#pragma once

// The 102 lines the reference values panel must show, in order; kept in step with
// resources/reference_values.txt.
inline constexpr const char* kExpectedReferenceLines[] = {
    "VALORES TÍPICOS DOS PARÂMETROS FÍSICOS",
    "",
    "Tabela I - Valores Típicos de Nh(tf/m³)",
    "",
    "TIPO DE SOLO                      SECO          SUBMERSO",
    "",
    "AREIA(carga repetida)",
    "        fofa...................                260                    147",
    "        média...............                770                    525",
    "        compacta........                2080                  1245",
    "        muito fofa........                 ----                      41",
    "SILTE(orgânico)",
    "        muito mole......                 ----                      10",
    "ARGILA",
    "        muito mole",
    "carga estática.......                   ----                      55",
    "carga repetida......                   ----                      28",
    "        mole.............                    100                    -----",
    "        média..........                     350                    -----",
    " ",
    "",
    "Tabela II - Valores Típicos de Kn ( tf / m³ )",
    "",
    "NATUREZA DO SOLO                                Kn ( tf / m³ )                  Pn ( tf / m³ )        "
    "ÂNGULO DE ATRITO",
    "",
    "AREIA",
    "        Areia fina úmida..............                   1000 a 2000                          1,7       "
    "                       30°",
    "        Areia seca......................                     6000 a 9000                          1,7   "
    "                           30°",
    "        Areia cascalho grosso....                 11000 a 13000                       1,7               "
    "               35°",
    "        Areia compacta grossa...                13000 a 16000                        1,7                "
    "              37°",
    "",
    "ARGILA",
    "        Argila mole......................                   2000 a 4000                          1,7    "
    "                          22°",
    "        Argila média....................                   5000 a 8000                          1,7     "
    "                         25°",
    "        Argila rija.........................                        10000                               "
    "1,7                              25°",
    "        Aterro fofo de terra..........                  1000 a 2000                          1,7        "
    "                      15°",
    "        Turfa, pântano................                     500 a 1000                           0,7     "
    "                        -----",
    "",
    "",
    "Tabela III - Valores Médios do Coeficiente de Poisson v ( Kh = v.Kn )",
    "",
    "NATUREZA DO SOLO                      COEFICIENTE DE POISSON",
    "       ",
    "        Arenoso..........................                               0,29",
    "        Argiloso...........................                              0,40",
    "",
    "",
    "Tabela IV - Solos ( Peso Específico - t/m³ e ângulo de atrito interno )",
    "",
    "SOLOS NÃO COESIVOS                          ÚMIDO               SATURADO       ÂNGULO DE ATRITO",
    "",
    "        Areia fofa........................                       1,7                          1,9       "
    "                      30°",
    "        Areia compacta..............                       1,8                          2,0             "
    "               32,5°",
    "        Pedregulho limpo...........                      1,7                          2,0               "
    "              35°",
    "        Pedregulho e areia.........                      1,9                          2,1               "
    "              35°",
    "        Pedra sem areia.............                       1,7                         -----            "
    "                 35°",
    "       ",
    "SOLOS COESIVOS                        ACIMA DO LENÇOL    SUBMERSO       ÂNGULO DE ATRITO",
    "",
    "        Argila dura....................                        2,1                           1,1        "
    "                     15°",
    "        Argila rija.......................                        2,0                          1,1      "
    "                       15°",
    "        Argila mole...................                         1,8                          0,8         "
    "                    15°",
    "        Argila arenosa rija........                        2,2                          1,2             "
    "               22,5°",
    "        Argila arenosa mole.....                        2,0                          1,1                "
    "            22,5°",
    "        Silte rijo ou duro..........                         2,0                          1,0           "
    "                 22,5°",
    "        Silte mole....................                          1,9                          0,9        "
    "                    22,5°",
    "        Argila e silte orgânico..                        1,7                          0,7               "
    "              10°",
    "        Solo turfoso................                          1,1                          0,1          "
    "                    15°",
    "",
    "",
    "Tabela V - Coeficientes de Empuxo Ativo e Passivo dos Solos,Ka e Kp(kgf/m³)",
    "",
    "a ) Empuxo Ativo",
    "",
    "ang. atrit. int.         10°          15°          20°         25°          30°          35°         "
    "40°          45°",
    "ang. solo/tub.",
    "        0°                   0,704      0,589      0,490      0,406      0,333      0,271      0,217    "
    "  0,172",
    "        5°                   0,659      0,554      0,463      0,388      0,318      0,259      0,209    "
    "  0,165",
    "       10°                  0,625      0,525      0,440      0,367      0,304      0,249      0,201     "
    " 0,161",
    "       15°                                 0,500      0,419      0,351      0,291      0,240      0,194 "
    "     0,155",
    "       20°                                                0,401      0,335      0,279      0,230      "
    "0,187      0,150",
    "       25°                                                               0,322      0,268      0,221    "
    "  0,180      0,145",
    "       30°                                                                              0,257      "
    "0,213      0,174      0,140",
    "       35°                                                                                             "
    "0,205      0,168      0,135",
    "       40°                                                                                              "
    "              0,161      0,130",
    "       45°                                                                                              "
    "                              0,125",
    "",
    "b ) Empuxo Passivo",
    "ang. atrit. int.         10°          15°          20°         25°          30°          35°         "
    "40°          45°",
    "ang. solo/tub.",
    "       0°                    1,420      1,698      2,040      2,464      3,000      3,690      4,599    "
    "  5,831",
    "     - 5°                    1,549      1,885      2,309      2,850      3,553      4,488      5,765    "
    "  7,574",
    "    - 10°                   1,626      2,056      2,555      3,212      4,096      5,309      7,030     "
    " 9,573",
    "    - 15°                                  2,129      2,782      3,570      4,632      6,143      8,365 "
    "    11,792",
    "    - 20°                                                 2,852      3,862      5,176      7,004      "
    "9,770     14,210",
    "    - 25°                                                                3,932      5,569      7,866    "
    " 11,262    16,848",
    "    - 30°                                                                               5,632      "
    "8,470     12,748    19,720",
    "    - 35°                                                                                              "
    "8,484     13,853    22,617",
    "    - 40°                                                                                               "
    "             13,673    25,014",
    "    - 45°                                                                                               "
    "                            24,200",
    "",
    "==================================================================================",
};
