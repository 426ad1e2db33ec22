// PublisherBundle: brings up the publisher's services for the running game: the advert
// component with its settings and the local sponsor screen as the mediation service.
#pragma once

namespace catline {

class PublisherBundle {
public:
    // Reads the shipped settings, attaches the sponsor windows to a local mediation handler and
    // initialises the advert component. Does nothing when the component already runs.
    static void Start();
};

}  // namespace catline
