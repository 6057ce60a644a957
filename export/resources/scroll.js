<script type="text/javascript">
// Scrolls the page down on its own, then starts again at the top, and reloads it now and then so
// that the screen shows the newest plan.
var pause = @PAUSE@, schritt = @SCHRITT@, neuLaden = @NEULADEN@;
function weiter() {
  var vorher = window.scrollY;
  window.scrollBy(0, schritt);
  if (window.scrollY === vorher) window.scrollTo(0, 0);
}
function start() {
  if (pause > 0 && schritt > 0) window.setInterval(weiter, pause);
  if (neuLaden > 0) window.setTimeout(function () { window.location.reload(); }, neuLaden);
}
</script>
