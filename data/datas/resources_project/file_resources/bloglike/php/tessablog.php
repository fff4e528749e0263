<?php
// Server side of the blog; it answers nothing until the blog component uses it.
