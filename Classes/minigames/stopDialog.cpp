/*
 * Walks the subtree depth first, stopping each node before its children.
 */
#include "Classes/minigames/stopDialog.h"

void stopDialog::onStopAllActions(Node* node) {
    if (!node)
        return;
    node->stopActions();
    for (Node* child : node->children())
        onStopAllActions(child);
}
