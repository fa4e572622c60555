/*
 * Holds the fixed texts for --help and --version, built at compile time and returned whole with
 * their line ends; printing them is left to the caller.
 */
#include "cli/help_text.h"

// Nothing here is computed from the parser: the defaults quoted (10 sections, safety 1,5, a sweep
// from 50 % to 150 %) are plain words, so a change to an option or a default has to be repeated
// here by hand.
QString HelpText() {
    // Adjacent literals join into one string, so a printed line ends only at its \n; the
    // --decimal-separator entry has one line made of two pieces. No arg() is applied, so the %
    // signs print as they stand. The accented letters need a compiler that reads this source as
    // UTF-8.
    return QStringLiteral(
        "Uso:\n"
        "  tubulao [ARQUIVO.vrd]\n"
        "      abre as janelas do programa.\n"
        "  tubulao report ARQUIVO.vrd [-o SAÍDA.txt] [OPÇÕES]\n"
        "      escreve as linhas do relatório impresso como texto (UTF-8).\n"
        "      Exemplo: tubulao report P1.vrd -o P1.txt\n"
        "  tubulao export ARQUIVO.vrd... [--format csv|json] [-o SAÍDA] [OPÇÕES]\n"
        "      exporta os dados e os resultados de cada projeto: uma linha CSV (padrão) ou um objeto\n"
        "      JSON por arquivo, na ordem dos arquivos; os projetos são calculados em todos os núcleos.\n"
        "      Exemplo: tubulao export obra/*.vrd --format json -o obra.json\n"
        "  tubulao pdf ARQUIVO.vrd -o SAÍDA.pdf [--no-diagrams] [--figure] [OPÇÕES]\n"
        "      grava num PDF as páginas que \"Imprimir\" imprime (gráficos, depois o relatório);\n"
        "      --no-diagrams omite a página dos gráficos, --figure acrescenta a página da figura.\n"
        "      Exemplo: tubulao pdf P1.vrd -o P1.pdf --figure\n"
        "  tubulao study ARQUIVO.vrd --vary L|Df|Db[=DE:ATÉ:PASSO] [--min-safety X]\n"
        "                [--max-displacement MM] [--price P] [--format csv|json] [-o SAÍDA] [OPÇÕES]\n"
        "      estudo de projeto: calcula o tubulão para cada valor de L, Df ou Db (padrão: de 50 % a\n"
        "      150 % do valor do arquivo, em passos de 0,25 m para L e 0,05 m para Df e Db), com os\n"
        "      demais dados do arquivo, e verifica tubulão curto, coeficiente de segurança (padrão 1,5),\n"
        "      tensão na base (≤ 1,3 × Tadm) e, se pedido, o deslocamento do topo em mm; --price dá o\n"
        "      custo do concreto por m³.\n"
        "      Uma linha CSV (padrão) por valor, ou um objeto JSON com o valor recomendado.\n"
        "      Exemplo: tubulao study P1.vrd --vary L=3:6:0,25 --price 450 --format json\n"
        "  tubulao --help | --version\n"
        "\n"
        "Opções de report, export, pdf e study:\n"
        "  --sections N                número de seções do fuste, em vez da linha 22 do projeto\n"
        "                              (report e pdf usam 10 quando nenhum é dado).\n"
        "  --tadm X                    tensão admissível do solo na base (kgf/cm²), em vez da linha 23.\n"
        "  --decimal-separator , | .   separador decimal dos números do arquivo (padrão: o do idioma do\n"
        "                              sistema, como nas janelas); também o dos números do relatório e do "
        "CSV.\n"
        "  -o, --output ARQUIVO        grava no arquivo em vez da saída padrão.\n"
        "Os números digitados na linha de comando aceitam \".\" ou \",\" como ponto decimal.\n"
        "\n"
        "CSV: com \".\" decimal os campos são separados por \",\"; com \",\" decimal, por \";\".\n"
        "\n"
        "Código de saída: 0 tudo certo; 1 algum projeto não pôde ser lido, calculado ou gravado;\n"
        "2 uso incorreto.\n");
}

QString VersionText() {
    // TUBULAO_VERSION has to be a macro for a quoted string, since it is joined to its neighbours
    // at compile time; a number or a variable would not compile.
    return QStringLiteral("tubulao " TUBULAO_VERSION "\n");
}
