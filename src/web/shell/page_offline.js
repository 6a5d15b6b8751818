// Served from a web host (https, or http on this computer), the page can be
// put on a home screen and opens without the network: it gives the browser
// its manifest and icon and registers its service worker, all beside
// index.html. From a file it asks for none of them.

function offerOffline() {
    if (location.protocol !== "https:" && location.protocol !== "http:")
        return;
    // Where the page was put up alone (a learning platform's file), nothing
    // stands beside it: it asks once, and works on without.
    fetch("manifest.webmanifest").then((answer) => {
        if (!answer.ok)
            return;
        const link = (rel, href, type) => {
            const element = document.createElement("link");
            element.rel = rel;
            element.href = href;
            if (type)
                element.type = type;
            document.head.append(element);
        };
        link("manifest", "manifest.webmanifest");
        link("icon", "icon.svg", "image/svg+xml");
        link("apple-touch-icon", "icon-180.png");
        // Not on a plain-http host elsewhere: no secure context.
        if ("serviceWorker" in navigator)
            navigator.serviceWorker.register("service-worker.js").catch(() => {});
    }, () => {});
}
