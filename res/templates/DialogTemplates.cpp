#include "templates/DialogTemplates.h"

#include "templates/CardDialogTemplate.h"

namespace res {

std::vector<const DialogTemplate *> AllDialogTemplates()
{
    return {&CardDialogTemplate()};
}

} // namespace res
