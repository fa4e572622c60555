/*
 * Fills the data window by looking up each line edit of FormDados by its object name, so FormDados
 * must already exist.
 */
#include "tools/sample_project.h"

#include <QLineEdit>

#include "app/forms.h"
#include "data_window/form_dados.h"

void TypeSampleProject(bool withIdentity) {
    const struct {
        const char* field;
        const char* text;
    } values[] = {{"EditKa", "0,333"},
                  {"EditKp", "3"},
                  {"EditPn", "1800"},
                  {"EditPs", "1000"},
                  {"EditPv", "2500"},
                  {"EditE", "2100000000"},
                  {"EditNh", "770000"},
                  {"EditKn", "6000000"},
                  {"EditKh", "1740000"},
                  {"EditYs", "2"},
                  {"EditL", "6"},
                  {"EditDb", "2"},
                  {"EditDf", "1"},
                  {"Editd", "0,2"},
                  {"Edits", "0,8"},
                  {"EditH", "5000"},
                  {"EditM", "2000"},
                  {"EditN", "100000"},
                  {"EditEmp", "Fundações Exemplo Ltda."},
                  {"EditObra", "Galpão industrial"},
                  {"EditTub", "T1"}};
    // The identity texts are the last three rows, so 18 stops after EditN (index 17) and leaves
    // those fields as they were; a new row must keep this order and change both counts.
    const int count = withIdentity ? 21 : 18;
    for (int i = 0; i < count; ++i) {
        // The texts go through fromUtf8 because some carry accents, as in "Fundações".
        FormDados->findChild<QLineEdit*>(QString::fromLatin1(values[i].field))
            ->setText(QString::fromUtf8(values[i].text));
    }
}
