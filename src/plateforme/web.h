// What the web platform's files share: where the program runs (node, or a page
// with or without threads) and the page's side of the calls between them.
#pragma once

// 1 under node (the programs of the tests), 0 in a page.
int web_node();
